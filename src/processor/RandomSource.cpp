/*
 * Draws repeatable numbers by stepping a 64-bit state and mixing its bits; equal seeds give equal
 * sequences.
 */
#include "processor/RandomSource.h"

#include <chrono>
#include <cmath>

namespace torvex {

std::uint64_t RandomSource::NextBits() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double RandomSource::Next() {
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53, never 1.
    return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

std::uint64_t RandomSource::ClockSeed() {
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    const auto mono = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(wall) ^ (static_cast<std::uint64_t>(mono) << 17);
}

int RoundHalfEven(double x) {
    const double below = std::floor(x);
    const double fraction = x - below;
    int n = static_cast<int>(below);
    // 2.5 stays at 2, which is even; 3.5 goes from 3 to 4.
    if (fraction > 0.5 || (fraction == 0.5 && (n % 2) != 0))
        ++n;
    return n;
}

}  // namespace torvex
