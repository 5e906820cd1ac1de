#include <gtest/gtest.h>

#include "isa/MnemonicSpelling.h"

namespace torvex {
namespace {

struct SpellingCase {
    const char* name;
    const char* mnemonic;
};

// clang-format off
constexpr SpellingCase kSpellingCases[] = {
    {"TDA", "TAD"},  {"tda", "TAD"},    // two neighbours swapped, in any case
    {"TAF", "TAD"},  {"HTL", "HLT"},    // a letter wrong; swapped at the end
    {"TA", "TAD"},   {"JM", "JMS"},     // a letter missing: the table's first
    {"JMPP", "JMP"}, {"XCLA", "CLA"},   // a letter more, at the end or the start
    {"CLA,IA", "CLA,IAC"},              // combined names too
    {"TAD", ""},     {"cla", ""},       // mnemonics themselves
    {"A", ""},       {"", ""},          // two edits from anything
    {"LOOP", ""},    {"CDA", "DCA"},    // swapped at the start
    {"TADDA", ""},   {"DAT", ""},       // two edits
};
// clang-format on

TEST(MnemonicSpelling, ANameOneEditFromAMnemonicIsAskedAbout) {
    for (const SpellingCase& c : kSpellingCases)
        EXPECT_EQ(MnemonicOneEditAway(c.name), c.mnemonic) << c.name;
}

}  // namespace
}  // namespace torvex
