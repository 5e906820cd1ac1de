// Words as the memory window reads them, and words as a user types them into it.
#include <gtest/gtest.h>

#include <string>

#include "isa/Disassembly.h"
#include "words/OctalText.h"

namespace torvex::test {
namespace {

TEST(Disassembly, MemoryReferencesNameTheirTargetOnTheWordsOwnPage) {
    // The std::string in the first branch makes the whole expression a std::string, so the lambda
    // has one return type. An empty result means the address has no label.
    const LabelAt labels = [](int address) {
        return address == 004 ? std::string("A") : address == 0213 ? "PTR" : "";
    };
    // A page is 16 words: the low four bits of a word pick a place on the page of its own address.
    // At 0200, 0073 has offset 013, which gives 213, and its bit 020 adds the I.
    const struct {
        int address, word;
        const char* text;
    } cases[] = {
        {001, 0044, "TAD A (004)"}, {001, 0045, "TAD 005"},  {0200, 0073, "TAD I PTR (213)"},
        {0207, 0064, "TAD I 204"},  // the page of 207, not page 0
        {0377, 0257, "JMP 377"},    {0050, 0000, "AND 040"}, {003, 0361, "HLT"},
        {003, 0351, "CLA,IAC"},     {003, 0316, "KRB 1"},    {003, 0300, "IOT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Disassemble(c.address, c.word, labels), c.text);
    }
    // An empty LabelAt is allowed and leaves the bare address.
    EXPECT_EQ(Disassemble(1, 044, {}), "TAD 004");
}

TEST(TypedWord, OneToThreeOctalDigitsAreAWordAndAnythingElseIsRefused) {
    // A refusal goes with the value -1, an accepted word with an empty refusal. Blanks are dropped
    // around the digits but not between them, and 0005 is refused for its length although its
    // value would fit.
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

}  // namespace
}  // namespace torvex::test
