// The machine's words, memory and the text helpers every subsystem shares.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace torvex {

using Word = std::uint8_t;

constexpr int kMemorySize = 256;
using Memory = std::array<Word, kMemorySize>;

// A page is 16 words whose addresses share the upper four bits.
constexpr int PageOf(int address) {
    return address & 0xF0;
}

// The low 8 bits of value as exactly three octal digits: 0 -> "000", 255 -> "377".
std::string OctalText(int value);

// Writes the three digits of OctalText into out without allocating.
void OctalText(int value, char out[3]);

// The six-bit character set: code c is ASCII c + 64 for 0..31 and ASCII c for 32..63.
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
