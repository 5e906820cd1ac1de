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
        CurChar = std::string_view(SourceLine.data() + index, 1);
        LinePos = index + 2;
    } else {
        CurChar = {};
        LinePos = SourceLine.size() + 1;
    }
}

namespace {

constexpr bool IsBlankByte(char ch) {
    return ch == ' ' || ch == '\t';
}

// Every byte above the space is no blank: one comparison for almost every byte of a word.
constexpr bool IsWordByte(char ch) {
    return static_cast<unsigned char>(ch) > ' ' || !IsBlankByte(ch);
}

constexpr bool IsOctalDigit(char ch) {
    return static_cast<unsigned char>(ch - '0') < 8;
}

}  // namespace

// A quoted text's end is found with memchr; kept out of NextToken (never inlined), whose
// common tokens then need no call and no saved registers.
[[gnu::noinline]] void Scanner::TextFrom(std::size_t quote) {
    const std::string_view line = SourceLine;
    const std::size_t size = line.size();
    const void* found = std::memchr(line.data() + quote + 1, line[quote], size - quote - 1);
    const std::size_t close =
        found == nullptr ? size
                         : static_cast<std::size_t>(static_cast<const char*>(found) - line.data());
    Token = std::string_view(line.data() + quote + 1, close - quote - 1);
    MoveTo(close + 1);  // past the closing quote, if there is one
    TokenType = TokenText;
}

// Each token is found by walking the line, and the scanner's state is set once at its end,
// as reading it character by character would leave it; a comment's characters are not read
// at all.
void Scanner::NextToken() {
    const char* const begin = SourceLine.data();
    const char* const end = begin + SourceLine.size();
    const char* at = begin + (CurPos() - 1);  // CurChar, or end once the line is used up
    while (at != end && IsBlankByte(*at))
        ++at;
    if (at == end) {
        MoveTo(SourceLine.size());
        Token = {};
        TokenType = TokenEnd;
        return;
    }
    const char first = *at;
    if (first == '/') {
        Token = std::string_view(at + 1, static_cast<std::size_t>(end - at - 1));
        MoveTo(SourceLine.size());
        TokenType = TokenComment;
        return;
    }
    if (first == '"' || first == '\'') {
        TextFrom(static_cast<std::size_t>(at - begin));
        return;
    }
    const char* stop = at + 1;
    if (IsOctalDigit(first)) {
        while (stop != end && IsOctalDigit(*stop))
            ++stop;
        TokenType = TokenNumber;
    } else {
        while (stop != end && IsWordByte(*stop))
            ++stop;
        TokenType = TokenWord;
    }
    Token = std::string_view(at, static_cast<std::size_t>(stop - at));
    MoveTo(static_cast<std::size_t>(stop - begin));
}

}  // namespace torvex
