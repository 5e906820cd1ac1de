// The names the trace gives instruction words: as the source would write them.
#include <gtest/gtest.h>

#include "isa/InstructionName.h"

namespace torvex::test {
namespace {

TEST(InstructionName, WritesWordsAsTheAssemblerReadsThem) {
    const struct {
        // Octal: 0357 is 0340 plus 010, 4, 2 and 1, hence four names joined by commas.
        int word;
        // The address is left out: 0071 has 011 in its low four bits, yet reads TAD I. Codes like
        // 0335 fall back to IOT.
        const char* name;
    } cases[] = {
        {0000, "AND"},
        {0071, "TAD I"},
        {0140, "DCA"},
        {0277, "JMP I"},
        {0301, "SKF"},
        {0316, "KRB 1"},
        {0326, "LDB"},
        {0336, "LDB 1"},
        {0300, "IOT"},
        {0335, "IOT"},
        {0340, "NOP"},
        {0345, "CMA,IAC"},
        {0357, "CLA,CMA,RAL,IAC"},
        {0360, "OPR"},
        {0361, "HLT"},
        {0374, "SZA,SMA"},
        {0377, "SZA,SMA,RAR,HLT"},
    };
    for (const auto& c : cases) {
        // Printed in decimal: a failure on 0335 shows 221.
        SCOPED_TRACE(c.word);
        EXPECT_EQ(InstructionName(c.word), c.name);
    }
}

}  // namespace
}  // namespace torvex::test
