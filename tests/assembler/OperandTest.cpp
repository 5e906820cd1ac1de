#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assembler/Assembler.h"
#include "assembler/Operands.h"
#include "assembler/Reports.h"
#include "isa/Mnemonics.h"

namespace torvex {
namespace {

TEST(OperandTest, ParseOctalStripsSpacesAndReadsOctal) {
    struct Case {
        std::string text;
        int value;
        std::string stripped;
        bool tooLarge = false;
    };
    const std::vector<Case> cases = {
        {"17", 017, "17"},
        {"0", 0, "0"},
        {"377", 0377, "377"},
        {"777", 0777, "777"},
        {"77777", 32767, "77777"},
        {"000000000077777", 32767, "000000000077777"},
        {"  12  ", 10, "12"},
        {"100000", NoValue, "100000", true},
        {"7777777777777777777777", NoValue, "7777777777777777777777", true},
        {"18", NoValue, "18"},
        {"1A", NoValue, "1A"},
        {"1000008", NoValue, "1000008"},  // not octal at all, so not too large
        {"", NoValue, ""},
        {"    ", NoValue, ""},
        {"\t12", NoValue, "\t12"},  // tabs are not stripped
        {" 1 2 ", NoValue, "1 2"},
        {"-1", NoValue, "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        std::string_view text = c.text;
        const Value v = ParseOctal(text);
        EXPECT_EQ(v.value, c.value);
        EXPECT_EQ(text, c.stripped);
        EXPECT_EQ(v.error, c.tooLarge ? reports::NumberTooLarge : std::string_view{});
    }
}

TEST(OperandTest, CharacterLiteralIsOneCharacterBetweenSingleQuotes) {
    EXPECT_EQ(CharacterLiteral("'A'"), 1);
    EXPECT_EQ(CharacterLiteral("'@'"), 0);
    EXPECT_EQ(CharacterLiteral("' '"), 32);
    EXPECT_EQ(CharacterLiteral("'?'"), 63);
    EXPECT_EQ(CharacterLiteral("'''"), 39);
    EXPECT_EQ(CharacterLiteral("'a'"), -1);
    EXPECT_EQ(CharacterLiteral("'\xc4'"), -1);
    EXPECT_EQ(CharacterLiteral("'AB'"), NoValue);
    EXPECT_EQ(CharacterLiteral("A"), NoValue);
    EXPECT_EQ(CharacterLiteral("\"A\""), NoValue);
    EXPECT_EQ(CharacterLiteral("'A"), NoValue);
    EXPECT_EQ(CharacterLiteral(""), NoValue);
}

TEST(OperandTest, MnemonicTableHoldsThirtyOneMnemonicsInAnyCase) {
    struct Case {
        const char* text;
        int code;
    };
    const Case cases[] = {
        {"AND", 0000},
        {"TAD", 0040},
        {"ISZ", 0100},
        {"DCA", 0140},
        {"JMS", 0200},
        {"JMP", 0240},
        {"SKF", 0301},
        {"KRS", 0302},
        {"RKF", 0304},
        {"KRB", 0306},
        {"SDF", 0321},
        {"LDS", 0322},
        {"RDF", 0324},
        {"LDB", 0326},
        {"NOP", 0340},
        {"IAC", 0341},
        {"RAL", 0342},
        {"CMA", 0344},
        {"CMA,IAC", 0345},
        {"IAC,CMA", 0345},
        {"CLA", 0350},
        {"CLA,IAC", 0351},
        {"IAC,CLA", 0351},
        {"CLA,CMA", 0354},
        {"CMA,CLA", 0354},
        {"HLT", 0361},
        {"RAR", 0362},
        {"SMA", 0364},
        {"SZA", 0370},
        {"SZA,SMA", 0374},
        {"SMA,SZA", 0374},
        {"jmp", 0240},
        {"Cla,Iac", 0351},
        {"hLt", 0361},
        // Nothing else: no other pairs, no three-way combinations, no near misses.
        {"CLA,IAC,CMA", NoValue},
        {"IAC,RAL", NoValue},
        {"CLA,", NoValue},
        {"CLA ", NoValue},
        {"JMPX", NoValue},
        {"I", NoValue},
        {"", NoValue},
        {"\xc3\x81ND", NoValue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MnemonicCode(c.text), c.code);
    }
    EXPECT_EQ(MnemonicCode(std::string_view("TAD\0", 4)), NoValue);
}

}  // namespace
}  // namespace torvex
