// The lexical layer: cuts one source line into tokens, leaving its position as reading it
// character by character would.
// What a token means is left to the line assembler; any byte sequence yields tokens.
#pragma once

#include <cstddef>
#include <string_view>

namespace torvex {

// The token types, the small integers 0 to 4.
enum TokenTypes : int {
    TokenEnd = 0,      // nothing but blanks is left
    TokenNumber = 1,   // a run of octal digits
    TokenWord = 2,     // a run of non-blanks not starting with "/", a quote or a digit
    TokenComment = 3,  // everything after the "/", which is dropped
    TokenText = 4,     // the characters between a pair of quotes, which are dropped
};

// True for exactly one tab or exactly one space; the empty text is not blank.
constexpr bool IsBlank(std::string_view text) {
    return text.size() == 1 && (text[0] == '\t' || text[0] == ' ');
}

class Scanner {
public:
    // Begins a line: LinePos 1 and its first character (or none) in CurChar.
    void Start(std::string_view line);

    void NextChar();
    void SkipBlanks();
    // Returns Token as well. Inline: the line assembler then takes the token from registers,
    // not back from the fields just written.
    std::string_view NextToken();

    // The scanner's state, under the names the machine's documentation gives it. Every text
    // here is a view into SourceLine, which must outlive the scan of the line.
    std::string_view SourceLine;
    std::size_t LinePos = 1;   // 1-based position of the next character to read
    std::string_view CurChar;  // one character, or empty once the line is used up
    std::string_view Token;    // the text of the latest token
    TokenTypes TokenType = TokenEnd;

    // The characters read since the one at position start (1-based), CurChar excluded.
    std::string_view ReadSince(std::size_t start) const;

private:
    std::size_t CurPos() const { return CurChar.empty() ? LinePos : LinePos - 1; }
    // Makes the character at index (0-based) the current one, or none past the end.
    void MoveTo(std::size_t index);
    // Moves past the quoted text whose opening quote is at index (0-based) and returns it:
    // Token is then written where the other tokens are, so that its reader, with NextToken
    // inline, takes every token from registers instead of loading back what was just stored.
    std::string_view TextFrom(std::size_t quote);
};

namespace scanning {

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

}  // namespace scanning

inline void Scanner::MoveTo(std::size_t index) {
    if (index < SourceLine.size()) {
        CurChar = std::string_view(SourceLine.data() + index, 1);
        LinePos = index + 2;
    } else {
        CurChar = {};
        LinePos = SourceLine.size() + 1;
    }
}

// Each token is found by walking the line, and the scanner's state is set once at its end,
// as reading it character by character would leave it; a comment's characters are not read
// at all.
[[gnu::always_inline]] inline std::string_view Scanner::NextToken() {
    using scanning::IsBlankByte, scanning::IsOctalDigit, scanning::IsWordByte;
    const char* const begin = SourceLine.data();
    const char* const end = begin + SourceLine.size();
    const char* at = begin + (CurPos() - 1);  // CurChar, or end once the line is used up
    while (at != end && IsBlankByte(*at))
        ++at;
    if (at == end) {
        MoveTo(SourceLine.size());
        Token = {};
        TokenType = TokenEnd;
        return Token;
    }
    const char first = *at;
    if (first == '/') {
        Token = std::string_view(at + 1, static_cast<std::size_t>(end - at - 1));
        MoveTo(SourceLine.size());
        TokenType = TokenComment;
        return Token;
    }
    if (first == '"' || first == '\'') {
        Token = TextFrom(static_cast<std::size_t>(at - begin));
        TokenType = TokenText;
        return Token;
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
    return Token;
}

}  // namespace torvex
