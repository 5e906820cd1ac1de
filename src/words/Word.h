// The machine's words, its pages, and the assembler's mark for "no value". The memory that
// holds them is words/Memory.h.
#pragma once

#include <cstdint>

namespace torvex {

using Word = std::uint8_t;

constexpr int kMemorySize = 256;

// A page is 16 words whose addresses share the upper four bits.
constexpr int PageOf(int address) {
    return address & 0xF0;
}

// The mark for an operand or a word that has no value.
constexpr int NoValue = -32768;

}  // namespace torvex
