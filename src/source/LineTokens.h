// A source line's tokens as the assembler reads them, for an editor's colours: the core's own
// scanner cuts the line and the line assembler's order of a statement gives each token its
// part, so the colours cannot disagree with what is stored.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace torvex::source {

enum class TokenPart {
    kLabel,     // "LOOP," defining a label, comma included
    kMnemonic,  // "TAD", "cla,iac"
    kIndirect,  // the "I" after a memory-reference mnemonic
    kNumber,    // octal digits
    kName,      // a name or relative form used as a value or operand; also a comment or text
                // that stands where an operand is read ("JMP / back" uses the name "back")
    kText,      // a quoted text, quotes included
    kComment,   // "/" to the end of the line
    kIgnored,   // after the statement: read by nothing ("IAC" in "CLA IAC")
};

struct LineToken {
    std::size_t start = 0;   // byte offset in the line
    std::size_t length = 0;  // bytes
    TokenPart part = TokenPart::kIgnored;

    bool operator==(const LineToken&) const = default;
};

// The tokens of line (raw bytes, without its terminator), in order; blanks belong to none.
std::vector<LineToken> LineTokens(std::string_view line);

}  // namespace torvex::source
