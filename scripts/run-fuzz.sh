#!/usr/bin/env bash
# Builds the package fuzz target with clang (libFuzzer, address and undefined-behaviour
# sanitizers) and runs it for SECONDS (default 60), seeded from every levels/*/Game*.json.
# What it learns stays in build/clang/fuzz/corpus for the next run; a crashing input is written
# to build/clang/fuzz/findings/ and the script fails.
# Usage: bash scripts/run-fuzz.sh [SECONDS] [extra libFuzzer flags, e.g. -jobs=4 -workers=4]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
shift || true
build="$root/build/clang"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DGAME_SANITIZE=ON -DGAME_FUZZ=ON
cmake --build "$build" -j "$(nproc)" --target package_fuzz package_fuzz_seeds
fuzz="$build/fuzz"
mkdir -p "$fuzz/corpus" "$fuzz/findings"
cd "$fuzz"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./package_fuzz \
  -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=262144 \
  -dict="$root/fuzz/package.dict" -artifact_prefix="$fuzz/findings/" -print_final_stats=1 \
  "$@" corpus seeds
