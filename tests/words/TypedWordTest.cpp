// Words as a user types them into the memory window: one to three octal digits, anything else
// refused with its reason.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "words/DecimalText.h"
#include "words/OctalText.h"

namespace torvex::test {
namespace {

TEST(TypedWord, OneToThreeOctalDigitsAreAWordAndAnythingElseIsRefused) {
    const struct {
        const char* text;
        int value;
        const char* refusal;
    } cases[] = {
        {"350", 0350, ""},
        {"000", 0, ""},
        {"377", 0377, ""},
        {"5", 5, ""},
        {" 12\t", 012, ""},
        {"", -1, "Type a word: octal digits, 000 to 377"},
        {"   ", -1, "Type a word: octal digits, 000 to 377"},
        {"128", -1, "8 and 9 are not octal digits"},
        {"9", -1, "8 and 9 are not octal digits"},
        {"400", -1, "Above 377: a word holds 000 to 377"},
        {"0005", -1, "At most three octal digits, 000 to 377"},
        {"CLA", -1, "Only the octal digits 0 to 7"},
        {"-1", -1, "Only the octal digits 0 to 7"},
        {"3 5", -1, "Only the octal digits 0 to 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TypedWord typed = ReadTypedWord(c.text);
        EXPECT_EQ(typed.value, c.value);
        EXPECT_EQ(typed.refusal, c.refusal);
    }
}

// The power-on seed: every 64-bit value, and nothing a person might mistype into one.
TEST(DecimalText, ReadsOnlyDigitsThatFitIn64Bits) {
    EXPECT_EQ(ReadDecimal("0"), std::optional<std::uint64_t>(0));
    EXPECT_EQ(ReadDecimal("0042"), std::optional<std::uint64_t>(42));
    EXPECT_EQ(ReadDecimal("18446744073709551615"),
              std::optional<std::uint64_t>(18446744073709551615u));
    for (const char* refused : {"", "18446744073709551616", "+5", "-5", " 5", "5 ", "5x", "0x10"}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(ReadDecimal(refused), std::nullopt);
    }
}

}  // namespace
}  // namespace torvex::test
