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

void Scanner::MoveTo(std::size_t index) {
    if (index < SourceLine.size()) {
        CurChar = SourceLine.substr(index, 1);
        LinePos = index + 2;
    } else {
        CurChar = {};
        LinePos = SourceLine.size() + 1;
    }
}

// Each token is found by indexing the line, and the scanner's state is set once at its end,
// as reading it character by character would leave it; a comment's characters are not read
// at all, and a quoted text's end is found with memchr.
void Scanner::NextToken() {
    const std::string_view line = SourceLine;
    const std::size_t size = line.size();
    std::size_t i = CurPos() - 1;  // CurChar's index, or size once the line is used up
    while (i < size && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    if (i == size) {
        MoveTo(size);
        Token = {};
        TokenType = TokenEnd;
        return;
    }
    const char first = line[i];
    if (first == '/') {
        Token = line.substr(i + 1);
        MoveTo(size);
        TokenType = TokenComment;
        return;
    }
    if (first == '"' || first == '\'') {
        const void* found = std::memchr(line.data() + i + 1, first, size - i - 1);
        const std::size_t close =
            found == nullptr
                ? size
                : static_cast<std::size_t>(static_cast<const char*>(found) - line.data());
        Token = line.substr(i + 1, close - i - 1);
        MoveTo(close + 1);  // past the closing quote, if there is one
        TokenType = TokenText;
        return;
    }
    std::size_t end = i;
    if (first >= '0' && first <= '7') {
        while (end < size && line[end] >= '0' && line[end] <= '7')
            ++end;
        TokenType = TokenNumber;
    } else {
        while (end < size && line[end] != ' ' && line[end] != '\t')
            ++end;
        TokenType = TokenWord;
    }
    Token = line.substr(i, end - i);
    MoveTo(end);
}

}  // namespace torvex
