#include "assembler/Scanner.h"

#include <cstring>

namespace torvex {

namespace {

bool IsBlankByte(char ch) {
    return ch == ' ' || ch == '\t';
}

bool IsOctalDigit(char ch) {
    return ch >= '0' && ch <= '7';
}

}  // namespace

void Scanner::Start(std::string_view line) {
    SourceLine = line;
    MoveTo(0);
}

void Scanner::MoveTo(std::size_t index) {
    if (index < SourceLine.size()) {
        CurChar = SourceLine.substr(index, 1);
        LinePos = index + 2;
    } else {
        CurChar = {};
        LinePos = SourceLine.size() + 1;
    }
}

void Scanner::NextChar() {
    if (!CurChar.empty())
        MoveTo(LinePos - 1);
}

void Scanner::SkipBlanks() {
    while (IsBlank(CurChar))
        NextChar();
}

std::string_view Scanner::ReadSince(std::size_t start) const {
    return SourceLine.substr(start - 1, CurIndex() + 1 - start);
}

// Each token is found by indexing the line; the scanner's state is set once, at its end. (The
// line is read through its data and size, not copied whole into a local: a copy loads both at
// once, which waits for the two stores that Start made to land.)
void Scanner::NextToken() {
    const char* const text = SourceLine.data();
    const std::size_t size = SourceLine.size();
    std::size_t at = CurIndex();
    while (at < size && IsBlankByte(text[at]))
        ++at;
    if (at == size) {
        MoveTo(at);
        Token = {};
        TokenType = TokenEnd;
        return;
    }
    const char first = text[at];
    if (first == '/') {
        // The comment is the rest of the line, taken without reading it.
        Token = std::string_view(text + at + 1, size - at - 1);
        TokenType = TokenComment;
        MoveTo(size);
        return;
    }
    if (first == '"' || first == '\'') {
        const std::size_t begin = at + 1;
        const void* quote = std::memchr(text + begin, first, size - begin);
        const std::size_t close =
            quote == nullptr ? size
                             : static_cast<std::size_t>(static_cast<const char*>(quote) - text);
        Token = std::string_view(text + begin, close - begin);
        TokenType = TokenText;
        MoveTo(close + 1);  // past the closing quote, if there is one
        return;
    }
    std::size_t end = at + 1;
    if (IsOctalDigit(first)) {
        while (end < size && IsOctalDigit(text[end]))
            ++end;
        TokenType = TokenNumber;
    } else {
        while (end < size && !IsBlankByte(text[end]))
            ++end;
        TokenType = TokenWord;
    }
    Token = std::string_view(text + at, end - at);
    MoveTo(end);
}

}  // namespace torvex
