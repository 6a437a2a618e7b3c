#pragma once

#include <cstdint>
#include <random>

namespace play {

// The seeded source of every choice of a monkey run; mt19937_64's sequence is fixed by the
// standard, and the reductions below are our own, so a seed means the same run on every
// library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}

    std::size_t below(std::size_t n) { return n == 0 ? 0 : engine_() % n; }
    bool chance(double p) { return unit() < p; }
    double between(double low, double high) { return low + (high - low) * unit(); }

private:
    double unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

    std::mt19937_64 engine_;
};

}  // namespace play
