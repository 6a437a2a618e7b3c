#!/usr/bin/env bash
# Builds everything twice, with gcc and with clang, each with the address and
# undefined-behaviour sanitizers, runs the test suite in both and the package fuzz target
# for a minute.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
# The run command builds optimised; make sure that build stays clean of warnings too.
release="$root/build/release"
cmake -S "$root" -B "$release" -DCMAKE_BUILD_TYPE=Release
cmake --build "$release" -j "$(nproc)" --target game play
build="$root/build/test"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON
cmake --build "$build" -j "$(nproc)"
(cd "$build" && ctest --output-on-failure -j "$(nproc)")
# clang: the same suite, and the fuzz target built with the libraries' coverage.
clang="$root/build/clang"
cmake -S "$root" -B "$clang" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DGAME_SANITIZE=ON -DGAME_FUZZ=ON
cmake --build "$clang" -j "$(nproc)"
(cd "$clang" && ctest --output-on-failure -j "$(nproc)")
"$root/scripts/run-fuzz.sh" 60
