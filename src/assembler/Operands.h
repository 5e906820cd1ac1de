// The operand forms that need no table: octal numbers and character literals.
#pragma once

#include <string_view>

namespace torvex {

// An operand's value (NoValue when it has none), or the report that abandons its line.
struct Value {
    int value;
    std::string_view error{};  // empty while the line goes on
};

// Removes leading and trailing spaces (not tabs) from text, in place.
void StripSpaces(std::string_view& text);

// Strips text, then reads it as octal: NoValue unless it is a non-empty run of "0" to "7";
// 100000 (octal) or more is "Number too large".
Value ParseOctal(std::string_view& text);

// A single-quoted character, as in 'A': its six-bit code, or -1 when the character is not in
// the set. Any other text gives NoValue.
int CharacterLiteral(std::string_view text);

}  // namespace torvex
