// Words written as three octal digits: the memory image, listings and the assembler's reports.
#pragma once

#include <string>
#include <string_view>

namespace torvex {

// The low 8 bits of value as exactly three octal digits: 0 -> "000", 255 -> "377".
std::string OctalText(int value);

// Writes the three digits of OctalText into out without allocating; also at compile time,
// for texts made once.
constexpr void OctalText(int value, char out[3]) {
    const int b = value & 0xFF;
    out[0] = static_cast<char>('0' + ((b & 0xC0) >> 6));
    out[1] = static_cast<char>('0' + ((b & 0x38) >> 3));
    out[2] = static_cast<char>('0' + (b & 0x07));
}

// A word typed by hand: one to three octal digits, 000 to 377, blanks around them allowed.
// Anything else has no value and a refusal that says, briefly, why.
struct TypedWord {
    int value = -1;  // 0 to 255, or -1 when refused
    std::string_view refusal;
};
TypedWord ReadTypedWord(std::string_view text);

}  // namespace torvex
