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
    void NextToken();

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
    // The quoted text whose opening quote is at index (0-based).
    void TextFrom(std::size_t quote);
};

}  // namespace torvex
