#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "assembler/Scanner.h"

namespace torvex {
namespace {

using Tokens = std::vector<std::pair<int, std::string>>;

// Every token of line up to the first TokenEnd. After each, the scanner stands where
// reading the line character by character would leave it: just after a number or a word, past
// a text's closing quote, at the end after a comment.
Tokens Scan(std::string_view line) {
    Scanner s;
    s.Start(line);
    Tokens tokens;
    do {
        s.NextToken();
        tokens.emplace_back(s.TokenType, std::string(s.Token));
        const std::size_t read = s.ReadSince(1).size();  // the characters before CurChar
        EXPECT_EQ(s.CurChar, line.substr(read, 1));
        EXPECT_EQ(s.LinePos, s.CurChar.empty() ? line.size() + 1 : read + 2);
        const auto tokenEnd = [&] {
            return static_cast<std::size_t>(s.Token.data() - line.data()) + s.Token.size();
        };
        if (s.TokenType == TokenNumber || s.TokenType == TokenWord)
            EXPECT_EQ(read, tokenEnd());
        else if (s.TokenType == TokenText)
            EXPECT_EQ(read, std::min(tokenEnd() + 1, line.size()));
        else
            EXPECT_EQ(read, line.size());
    } while (s.TokenType != TokenEnd && tokens.size() < 100);
    // Once the line is used up it stays used up.
    s.NextToken();
    EXPECT_EQ(s.TokenType, TokenEnd);
    EXPECT_TRUE(s.Token.empty());
    EXPECT_TRUE(s.CurChar.empty());
    EXPECT_EQ(s.LinePos, line.size() + 1);
    return tokens;
}

struct ScanCase {
    std::string line;
    Tokens tokens;  // TokenEnd closes every list
};

constexpr int N = TokenNumber, W = TokenWord, C = TokenComment, T = TokenText, E = TokenEnd;

const std::vector<ScanCase> kScanCases = {
    {"", {{E, ""}}},
    {" \t \t", {{E, ""}}},
    {"/", {{C, ""}, {E, ""}}},
    {"/ note", {{C, " note"}, {E, ""}}},
    {"//x", {{C, "/x"}, {E, ""}}},
    {"CLA / a \t 'b' \"c\"", {{W, "CLA"}, {C, " a \t 'b' \"c\""}, {E, ""}}},
    {"\"\"", {{T, ""}, {E, ""}}},
    {"''", {{T, ""}, {E, ""}}},
    {"\"it's\"", {{T, "it's"}, {E, ""}}},
    {"'say \"hi\"'", {{T, "say \"hi\""}, {E, ""}}},
    {"'open to the end  ", {{T, "open to the end  "}, {E, ""}}},
    {"'AB'CD", {{T, "AB"}, {W, "CD"}, {E, ""}}},
    {"'A'/x", {{T, "A"}, {C, "x"}, {E, ""}}},
    {"0123ABC", {{N, "0123"}, {W, "ABC"}, {E, ""}}},
    {"12/x", {{N, "12"}, {C, "x"}, {E, ""}}},
    {"7'Q'", {{N, "7"}, {T, "Q"}, {E, ""}}},
    {"89", {{W, "89"}, {E, ""}}},
    {"8", {{W, "8"}, {E, ""}}},
    {"18", {{N, "1"}, {W, "8"}, {E, ""}}},
    {"A/B", {{W, "A/B"}, {E, ""}}},
    {"LOOP,CLA", {{W, "LOOP,CLA"}, {E, ""}}},
    {"X'Y'", {{W, "X'Y'"}, {E, ""}}},
    {"\tSTART,\t CLA  \t", {{W, "START,"}, {W, "CLA"}, {E, ""}}},
    {"TAD I 17", {{W, "TAD"}, {W, "I"}, {N, "17"}, {E, ""}}},
    {".+1 .-X", {{W, ".+1"}, {W, ".-X"}, {E, ""}}},
    // Only tab and space are blanks: other bytes, NUL and bytes above 127 included, are
    // ordinary characters of words.
    {std::string("A\0B C\rD", 7), {{W, std::string("A\0B", 3)}, {W, "C\rD"}, {E, ""}}},
    {"\x80\xff 1\x01", {{W, "\x80\xff"}, {N, "1"}, {W, "\x01"}, {E, ""}}},
    {"\v\f", {{W, "\v\f"}, {E, ""}}},
};

TEST(ScannerTest, CutsLinesIntoTokens) {
    for (const ScanCase& c : kScanCases) {
        SCOPED_TRACE(testing::PrintToString(c.line));
        EXPECT_EQ(Scan(c.line), c.tokens);
    }
}

TEST(ScannerTest, BlankIsExactlyOneTabOrSpace) {
    EXPECT_TRUE(IsBlank(" "));
    EXPECT_TRUE(IsBlank("\t"));
    EXPECT_FALSE(IsBlank(""));
    EXPECT_FALSE(IsBlank("  "));
    EXPECT_FALSE(IsBlank("\n"));
    EXPECT_FALSE(IsBlank(std::string_view("\0", 1)));
}

TEST(ScannerTest, NextCharStopsAtTheEndOfTheLine) {
    Scanner s;
    s.Start("AB");
    EXPECT_EQ(s.CurChar, "A");
    EXPECT_EQ(s.LinePos, 2u);
    s.NextChar();
    EXPECT_EQ(s.CurChar, "B");
    s.NextChar();
    s.NextChar();
    EXPECT_TRUE(s.CurChar.empty());
    EXPECT_EQ(s.LinePos, 3u);
}

}  // namespace
}  // namespace torvex
