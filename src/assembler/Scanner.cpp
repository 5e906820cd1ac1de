#include "assembler/Scanner.h"

#include <cstring>

namespace torvex {

void Scanner::Start(std::string_view line) {
    SourceLine = line;
    LinePos = 1;
    NextChar();
}

void Scanner::NextChar() {
    if (LinePos > SourceLine.size()) {
        CurChar = {};
        return;
    }
    CurChar = std::string_view(SourceLine.data() + LinePos - 1, 1);
    ++LinePos;
}

void Scanner::SkipBlanks() {
    while (IsBlank(CurChar))
        NextChar();
}

// Tokens are contiguous runs of the line, so each is taken as a view of the characters read
// instead of being built one character at a time.
std::string_view Scanner::ReadSince(std::size_t start) const {
    return SourceLine.substr(start - 1, CurPos() - start);
}

// A quoted text's end is found with memchr; kept out of NextToken (never inlined), whose
// common tokens then need no call and no saved registers.
[[gnu::noinline]] std::string_view Scanner::TextFrom(std::size_t quote) {
    const std::string_view line = SourceLine;
    const std::size_t size = line.size();
    const void* found = std::memchr(line.data() + quote + 1, line[quote], size - quote - 1);
    const std::size_t close =
        found == nullptr ? size
                         : static_cast<std::size_t>(static_cast<const char*>(found) - line.data());
    MoveTo(close + 1);  // past the closing quote, if there is one
    return {line.data() + quote + 1, close - quote - 1};
}

}  // namespace torvex
