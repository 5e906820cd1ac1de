/*
 * Writes words as octal digits and reads typed ones back; the first check that fails picks the
 * refusal.
 */
#include "words/OctalText.h"

namespace torvex {

std::string OctalText(int value) {
    char digits[3];
    OctalText(value, digits);
    return std::string(digits, 3);
}

TypedWord ReadTypedWord(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return {-1, "Type a word: octal digits, 000 to 377"};
    // Refused only after the loop, so "8x" is told of the x, not the 8.
    bool nonOctal = false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return {-1, "Only the octal digits 0 to 7"};
        nonOctal = nonOctal || c > '7';
    }
    if (nonOctal)
        return {-1, "8 and 9 are not octal digits"};
    // Leading zeros count too: "0012" is refused.
    if (text.size() > 3)
        return {-1, "At most three octal digits, 000 to 377"};
    // "377" runs 3, 31, 255; three digits reach 511 at most, so value cannot overflow.
    int value = 0;
    for (const char c : text)
        value = value * 8 + (c - '0');
    if (value > 0377)
        return {-1, "Above 377: a word holds 000 to 377"};
    return {value, {}};
}

}  // namespace torvex
