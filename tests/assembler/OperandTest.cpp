/*
 * Calls the two readers of operand text directly, without assembling a line. Both answer NoValue
 * for text that is not of their form. The number reader also trims the caller's view and sets an
 * error when an octal number is too large, while the character reader returns a six-bit code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assembler/Assembler.h"
#include "assembler/Operands.h"
#include "assembler/Reports.h"

namespace torvex {
namespace {

TEST(OperandTest, ParseOctalStripsSpacesAndReadsOctal) {
    struct Case {
        std::string text;
        int value;
        std::string stripped;
        bool tooLarge = false;
    };
    // The limit is on the value, not the length: 77777 is 32767 and passes even behind leading
    // zeros, while 100000 is 32768 and fails.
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
        // ParseOctal narrows this view in place, even when it finds no number: " 1 2 " becomes "1
        // 2".
        std::string_view text = c.text;
        const Value v = ParseOctal(text);
        EXPECT_EQ(v.value, c.value);
        EXPECT_EQ(text, c.stripped);
        EXPECT_EQ(v.error, c.tooLarge ? reports::kNumberTooLarge : std::string_view{});
    }
}

TEST(OperandTest, CharacterLiteralIsOneCharacterBetweenSingleQuotes) {
    EXPECT_EQ(CharacterLiteral("'A'"), 1);
    EXPECT_EQ(CharacterLiteral("'@'"), 0);
    EXPECT_EQ(CharacterLiteral("' '"), 32);
    EXPECT_EQ(CharacterLiteral("'?'"), 63);
    EXPECT_EQ(CharacterLiteral("'''"), 39);
    // Rightly quoted but outside the character set gives -1, which a caller can tell from NoValue,
    // the answer for text that is no literal.
    EXPECT_EQ(CharacterLiteral("'a'"), -1);
    EXPECT_EQ(CharacterLiteral("'\xc4'"), -1);
    EXPECT_EQ(CharacterLiteral("'AB'"), NoValue);
    EXPECT_EQ(CharacterLiteral("A"), NoValue);
    EXPECT_EQ(CharacterLiteral("\"A\""), NoValue);
    EXPECT_EQ(CharacterLiteral("'A"), NoValue);
    EXPECT_EQ(CharacterLiteral(""), NoValue);
}

}  // namespace
}  // namespace torvex
