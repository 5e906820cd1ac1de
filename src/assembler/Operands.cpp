#include "assembler/Operands.h"

#include <algorithm>

#include "assembler/Assembler.h"
#include "assembler/Reports.h"
#include "words/SixBitChars.h"

namespace torvex {

void StripSpaces(std::string_view& text) {
    // The common case, a scanner's token: no space at either end.
    if (!text.empty() && text.front() != ' ' && text.back() != ' ')
        return;
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        text = text.substr(text.size());
        return;
    }
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// One pass: a text that is too large is one only if all of it is digits. The value is held
// at 32768 once it passes 32767, so that no text, however long, wraps it.
Value ParseOctal(std::string_view& text) {
    StripSpaces(text);
    if (text.empty())
        return {NoValue};
    int value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '7')
            return {NoValue};
        value = std::min(value * 8 + (ch - '0'), 32768);
    }
    return value > 32767 ? Value{NoValue, reports::kNumberTooLarge} : Value{value};
}

int CharacterLiteral(std::string_view text) {
    if (text.size() != 3 || text.front() != '\'' || text.back() != '\'')
        return NoValue;
    return SixBitCode(text[1]);
}

}  // namespace torvex
