// Whole programs: the demonstration program and a memory image, each loaded twice into the
// same assembler, as two Open commands load them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "AssemblerFixture.h"
#include "Golden.h"
#include "words/OctalText.h"
#include "words/Word.h"

namespace torvex::test {
namespace {

// The demonstration program as the assembler is given it; its golden file says what the
// first load stores and reports.
std::vector<std::string> Demonstration() {
    std::vector<std::string> lines;
    for (const GoldenLine& line : ReadGolden(GoldenFile("demonstration.asm")))
        lines.push_back(line.source);
    return lines;
}

std::vector<int> Words(const Recorder& r, int from, int to) {
    std::vector<int> words;
    for (int a = from; a <= to; ++a)
        words.push_back(r.Word(a));
    return words;
}

TEST(WorkedExampleTest, FirstLoadDefinesItsLabelsInOrderAndLeavesNothingWaiting) {
    Recorder r;
    r.Assemble(Demonstration());

    std::vector<std::pair<std::string, int>> symbols;
    for (int e = 1; e <= r.assembler.Symbols().Count(); ++e)
        symbols.emplace_back(r.assembler.Symbols().Name(e), r.assembler.Symbols().Value(e));
    EXPECT_EQ(symbols, (std::vector<std::pair<std::string, int>>{{"START", 0},
                                                                 {"WAIT", 04},
                                                                 {"A", 011},
                                                                 {"PB", 012},
                                                                 {"B", 013},
                                                                 {"SUM", 014},
                                                                 {"MSG", 015},
                                                                 {"FAR", 020}}));
    // A, PB, SUM, FAR and B waited, and all were dealt with.
    EXPECT_EQ(r.PendingNamesFrom(1), std::vector<std::string>(5, ""));
    EXPECT_EQ(r.assembler.Pending().Address(1), 1);
    EXPECT_TRUE(r.assembler.Pending().PageRelative(1));
    EXPECT_EQ(r.assembler.Pending().Address(5), 012);
    EXPECT_FALSE(r.assembler.Pending().PageRelative(5));
}

TEST(WorkedExampleTest, SecondLoadContinuesWithTheFirstLoadsLabels) {
    Recorder r;
    r.Assemble(Demonstration());
    r.Forget();
    r.Assemble(Demonstration());

    EXPECT_EQ(Words(r, 022, 043),
              (std::vector<int>{0350, 040, 060, 0140, 0311, 0246, 0316, 0351, 0240, 02, 013, 03, 0,
                                017, 013, 041, 0361, 0240}));
    EXPECT_EQ(r.assembler.LocationCounter(), 044);
    EXPECT_EQ(r.assembler.LoadErrors(),
              "        TAD A\r>Operand not on current page (020)\r"
              "        TAD I PB\r>Operand not on current page (020)\r"
              "        DCA SUM\r>Operand not on current page (020)\r"
              "        JMP START\r>Operand not on current page (040)\r");
    EXPECT_EQ(r.assembler.Symbols().Count(), 16);
    EXPECT_EQ(r.assembler.Pending().Count(), 5);  // nothing new waited
    // The first load's words are untouched.
    EXPECT_EQ(r.Word(1), 051);
    EXPECT_EQ(r.Word(010), 0240);
}

// A memory image is 256 octal-number statements; after one image a second finds the location
// counter stopped at 377, so all its words go there. (That an image saved to a file gives its
// words back is the memory image's round trip.)
TEST(MemoryImageTest, ASecondImageLoadPilesUpAt377) {
    auto image = [](int factor) {
        std::vector<std::string> lines;
        for (int a = 0; a < kMemorySize; ++a)
            lines.push_back(OctalText(a * factor + 11));
        return lines;
    };
    Memory expected{};
    for (int a = 0; a < kMemorySize; ++a)
        expected.Store(a, a * 37 + 11);

    Recorder r;
    r.Assemble(image(37));
    ASSERT_EQ(r.memory, expected);
    EXPECT_EQ(r.assembler.LocationCounter(), 0377);

    r.Forget();
    r.Assemble(image(5));
    EXPECT_EQ(r.stores.size(), 256u);
    for (const Store& s : r.stores)
        EXPECT_EQ(s.address, 0377);
    expected.Store(0377, 255 * 5 + 11);  // the last line's word remains
    EXPECT_EQ(r.memory, expected);
    EXPECT_EQ(r.assembler.LoadErrors(), "");
}

}  // namespace
}  // namespace torvex::test
