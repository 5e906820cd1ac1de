// The pseudo-random source of the power-on contents: our own generator (splitmix64), so the
// sequence from the fixed seed is the same on every machine, compiler and library.
#pragma once

#include <cstdint>

namespace torvex {

class RandomSource {
public:
    static constexpr std::uint64_t kFixedSeed = 0x70B7E5C0FFEE1001ULL;

    explicit RandomSource(std::uint64_t seed = kFixedSeed) : state_(seed) {}

    void Reseed(std::uint64_t seed) { state_ = seed; }
    // A seed from the clock, different at every start. The power-on reseeds with one taken
    // here and keeps it, so that whoever shows the seed shows the one used.
    static std::uint64_t ClockSeed();

    // Uniform in [0, 1), with 53 bits of resolution.
    double Next();

private:
    std::uint64_t NextBits();
    std::uint64_t state_;
};

// x rounded to the nearest integer, a half going to the even neighbour.
int RoundHalfEven(double x);

// r x 255 rounded half to even: a power-on value 0 to 255 from a draw in [0, 1).
inline int ScaleToWord(double r) {
    return RoundHalfEven(r * 255.0);
}

}  // namespace torvex
