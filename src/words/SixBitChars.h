// The six-bit character set in which text is held in memory.
#pragma once

#include <string_view>

namespace torvex {

// Code c is ASCII c + 64 for 0..31 and ASCII c for 32..63.
constexpr std::string_view SixBitChars =
    "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_ !\"#$%&'()*+,-./0123456789:;<=>?";
static_assert(SixBitChars.size() == 64);

// The six-bit code of ch, or -1 when ch is not in the set (lowercase letters, for one).
constexpr int SixBitCode(char ch) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 64 && c < 96)
        return c - 64;
    if (c >= 32 && c < 64)
        return c;
    return -1;
}

}  // namespace torvex
