// The lexical layer: cuts one source line into tokens. Any byte sequence yields tokens; what a
// token means is left to the line assembler.
//
// Use: Start(line), then NextToken() until TokenType is TokenEnd; after each call Token and
// TokenType describe the token just read. Every text the scanner gives is a view into the line
// passed to Start, which must outlive the scan.
#pragma once

#include <cstddef>
#include <string_view>

namespace torvex {

// The token types, the small integers 0 to 4.
enum TokenTypes : int {
    TokenEnd = 0,      // nothing but blanks is left
    TokenNumber = 1,   // a run of octal digits
    TokenWord = 2,     // a run of non-blanks not starting with "/", a quote or an octal digit
    TokenComment = 3,  // everything after the "/", which is dropped
    TokenText = 4,     // the characters between a pair of quotes, which are dropped; an
                       // unclosed text runs to the end of the line
};

// True for exactly one tab or exactly one space; the empty text is not blank.
constexpr bool IsBlank(std::string_view text) {
    return text.size() == 1 && (text[0] == '\t' || text[0] == ' ');
}

// Whether a token of type defines a label: a word, with at least one character before the
// comma that ends it ("LOOP,").
constexpr bool IsLabelDefinition(TokenTypes type, std::string_view token) {
    return type == TokenWord && token.size() >= 2 && token.back() == ',';
}

class Scanner {
public:
    // Begins a line: LinePos 1 and its first character (or none) in CurChar.
    void Start(std::string_view line);

    // Reads the next token into Token and TokenType, and leaves LinePos and CurChar as reading
    // the line character by character would: just after a number or a word, past a text's
    // closing quote, at the end of the line after a comment.
    void NextToken();
    void NextChar();
    void SkipBlanks();

    // The characters read since the one at position start (1-based), CurChar excluded.
    std::string_view ReadSince(std::size_t start) const;
    // The index (0-based) of CurChar, or the line's size once the line is used up.
    std::size_t CurIndex() const { return CurChar.empty() ? SourceLine.size() : LinePos - 2; }

    // The scanner's state, under the names the machine's documentation gives it.
    std::string_view SourceLine;
    std::size_t LinePos = 1;   // 1-based position of the next character to read
    std::string_view CurChar;  // one character, or empty once the line is used up
    std::string_view Token;    // the text of the latest token
    TokenTypes TokenType = TokenEnd;

private:
    // Makes the character at index (0-based) the current one, or none past the end.
    void MoveTo(std::size_t index);
};

}  // namespace torvex
