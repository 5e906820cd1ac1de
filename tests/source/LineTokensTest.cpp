#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "source/LineTokens.h"

namespace torvex::source {
namespace {

char PartLetter(TokenPart part) {
    switch (part) {
        case TokenPart::kLabel:
            return 'L';
        case TokenPart::kMnemonic:
            return 'M';
        case TokenPart::kIndirect:
            return 'I';
        case TokenPart::kNumber:
            return 'N';
        case TokenPart::kName:
            return 'V';
        case TokenPart::kText:
            return 'T';
        case TokenPart::kComment:
            return 'C';
        case TokenPart::kIgnored:
            return 'X';
    }
    return '?';
}

// Each token as PART[text], one after another: "L[LOOP,] M[TAD] V[X]".
std::string Shown(std::string_view line) {
    std::string shown;
    for (const LineToken& token : LineTokens(line)) {
        if (!shown.empty())
            shown += ' ';
        shown += PartLetter(token.part);
        shown += '[';
        shown += line.substr(token.start, token.length);
        shown += ']';
    }
    return shown;
}

struct TokenCase {
    const char* line;
    const char* shown;
};

// L label, M mnemonic, I indirect, N number, V name or value, T text, C comment, X ignored.
// clang-format off
constexpr TokenCase kTokenCases[] = {
    {"",                         ""},
    {" \t ",                     ""},
    {"/ demonstration",          "C[/ demonstration]"},
    {"START,  CLA",              "L[START,] M[CLA]"},
    {"\tTAD I PB / pointer",     "M[TAD] I[I] V[PB] C[/ pointer]"},
    {"WAIT,   SKF 1",            "L[WAIT,] M[SKF] N[1]"},
    {"        JMP .-1",          "M[JMP] V[.-1]"},
    {"        cla,iac",          "M[cla,iac]"},
    {"CLA IAC",                  "M[CLA] X[IAC]"},         // one statement a line
    {"MSG,    'OK!'",            "L[MSG,] T['OK!']"},
    {"Q, \"it's",                "L[Q,] T[\"it's]"},       // unclosed: to the end
    {"'AB'CD",                   "T['AB'] X[CD]"},
    {"0123ABC",                  "N[0123] X[ABC]"},
    {"18",                       "N[1] X[8]"},
    {"12/x",                     "N[12] C[/x]"},
    {"89",                       "V[89]"},
    {"LOOP,CLA",                 "V[LOOP,CLA]"},           // the comma needs a blank after it
    {"A, B, 5",                  "L[A,] V[B,] X[5]"},
    {",",                        "V[,]"},
    {"CLA, 7",                   "L[CLA,] N[7]"},          // a label spelt like a mnemonic
    {"TAD i X",                  "M[TAD] V[i] X[X]"},      // only "I" is indirect
    {"JMP / back",               "M[JMP] V[/ back]"},      // the comment is the operand
    {"TAD 'A'",                  "M[TAD] T['A']"},
    {"KRB 3 / read",             "M[KRB] N[3] C[/ read]"},
    {"SKF I 5",                  "M[SKF] V[I] X[5]"},      // I is indirect only for memory references
    {"HLT 5",                    "M[HLT] X[5]"},
    {"TAD",                      "M[TAD]"},
    {"X, / only a label",        "L[X,] C[/ only a label]"},
};
// clang-format on

TEST(LineTokens, EachTokenHasThePartTheLineAssemblerGivesIt) {
    for (const TokenCase& c : kTokenCases)
        EXPECT_EQ(Shown(c.line), c.shown) << '"' << c.line << '"';
}

TEST(LineTokens, TheTokensCoverEveryNonBlankByteAndNothingElse) {
    for (const TokenCase& c : kTokenCases) {
        const std::string_view line = c.line;
        std::string covered(line.size(), ' ');
        std::size_t end = 0;
        for (const LineToken& token : LineTokens(line)) {
            EXPECT_GE(token.start, end) << line;
            end = token.start + token.length;
            ASSERT_LE(end, line.size()) << line;
            covered.replace(token.start, token.length, token.length, '#');
        }
        for (std::size_t i = 0; i < line.size(); ++i) {
            const bool blank = line[i] == ' ' || line[i] == '\t';
            // Blanks inside a comment or a text belong to it.
            if (!blank) {
                EXPECT_EQ(covered[i], '#') << line << " at " << i;
            }
        }
    }
}

}  // namespace
}  // namespace torvex::source
