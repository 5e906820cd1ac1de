#include "assembler/Scanner.h"

namespace torvex {

namespace {

bool IsOctalDigit(std::string_view ch) {
    return ch.size() == 1 && ch[0] >= '0' && ch[0] <= '7';
}

}  // namespace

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

void Scanner::NextToken() {
    Token = {};
    SkipBlanks();
    if (CurChar.empty()) {
        TokenType = TokenEnd;
        return;
    }
    const char first = CurChar[0];
    if (first == '/') {
        NextChar();
        const std::size_t start = CurPos();
        while (!CurChar.empty())
            NextChar();
        Token = ReadSince(start);
        TokenType = TokenComment;
        return;
    }
    if (first == '"' || first == '\'') {
        NextChar();
        const std::size_t start = CurPos();
        while (!CurChar.empty() && CurChar[0] != first)
            NextChar();
        Token = ReadSince(start);
        NextChar();  // the closing quote, if there is one
        TokenType = TokenText;
        return;
    }
    const std::size_t start = CurPos();
    if (IsOctalDigit(CurChar)) {
        while (IsOctalDigit(CurChar))
            NextChar();
        Token = ReadSince(start);
        TokenType = TokenNumber;
        return;
    }
    while (!CurChar.empty() && !IsBlank(CurChar))
        NextChar();
    Token = ReadSince(start);
    TokenType = TokenWord;
}

}  // namespace torvex
