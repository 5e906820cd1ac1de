// Lines of any length and any bytes: nothing crashes, nothing reads out of bounds, and the
// cost stays linear in the line.
#include <gtest/gtest.h>

#include <string>

#include "AssemblerFixture.h"
#include "assembler/Reports.h"

namespace torvex::test {
namespace {

using namespace std::string_literals;

constexpr std::size_t kLong = 1 << 18;

std::string Repeat(std::string_view piece, std::size_t times) {
    std::string s;
    s.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        s.append(piece);
    return s;
}

TEST(LongLineTest, AChainOfRelativeFormsIsEvaluatedWithoutRecursion) {
    Recorder r;
    r.Assemble(Zeros(5));
    // Each inner ".-" counts from -1: -1 - 1 = -2, -1 - -2 = 1, ..., so an odd number of
    // inner forms gives -2, and the outer one 5 - -2.
    r.assembler.AssembleLine("JMP " + Repeat(".-", kLong / 2) + "1");
    EXPECT_EQ(r.Word(5), 0240 + 7);
    // Each ".+" adds -1, so a long chain comes down to -32768, NoValue's mark, at an inner
    // level: an offset without a value.
    r.Forget();
    r.assembler.AssembleLine(Repeat(".+", kLong / 2) + "1");
    EXPECT_EQ(r.reports, (std::vector<std::string>{std::string(reports::kOffsetHasNoValue)}));
    r.Forget();
    r.assembler.AssembleLine("TAD " + Repeat(".+", kLong / 2) + "NAME");
    EXPECT_EQ(r.reports, (std::vector<std::string>{std::string(reports::kOffsetHasNoValue)}));
    EXPECT_EQ(r.assembler.LocationCounter(), 8);
}

TEST(LongLineTest, LongWordsLabelsTextsAndNumbersAreWhole) {
    Recorder r;
    const std::string name = Repeat("N", kLong);
    r.assembler.AssembleLine("TAD " + name);
    r.assembler.AssembleLine(name + ", " + Repeat("7", kLong));
    EXPECT_EQ(r.reports, (std::vector<std::string>{std::string(reports::kNumberTooLarge)}));
    EXPECT_EQ(r.Word(0), 041);
    EXPECT_EQ(r.assembler.Symbols().Name(1), name);
    EXPECT_EQ(r.assembler.Pending().Name(1), "");
    r.assembler.AssembleLine("'" + Repeat("\xff\0A"s, kLong / 3));
    EXPECT_EQ(r.assembler.LocationCounter(), 0377);
    EXPECT_EQ(r.Word(0377), 1);
    r.assembler.AssembleLine("/" + Repeat("\0"s, kLong));
    r.assembler.AssembleLine(Repeat("0", kLong) + "1");
    EXPECT_EQ(r.Word(0377), 1);
}

// A long name completes the references waiting for it, and both tables hold it whole.
TEST(LongLineTest, ALongNameIsDefinedAndCompletedWhole) {
    const std::string name = Repeat("N", kLong);
    Recorder r;
    r.assembler.AssembleLine("JMP " + name);
    ASSERT_EQ(r.assembler.Pending().Name(1).size(), kLong);
    r.assembler.AssembleLine(name + ", TAD B");
    EXPECT_TRUE(r.assembler.Symbols().Name(1) == name);
    EXPECT_EQ(r.assembler.Pending().Name(1), "");  // completed
    EXPECT_EQ(r.assembler.Pending().Name(2), "B");
    EXPECT_EQ(r.Word(0), 0241);  // JMP to 001
    r.assembler.AssembleLine("B, JMP " + name);
    EXPECT_EQ(r.Word(1), 042);  // TAD 002
    EXPECT_EQ(r.Word(2), 0241);
    EXPECT_TRUE(r.assembler.Symbols().Name(1) == name);
    EXPECT_EQ(r.assembler.Pending().Name(2), "");
    EXPECT_TRUE(r.reports.empty());
    r.assembler.Reset();
    EXPECT_EQ(r.assembler.Symbols().Count(), 0);
}

TEST(LongLineTest, EveryByteValueIsAnOrdinaryCharacter) {
    Recorder r;
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    for (int b = 0; b < 256; ++b) {
        const char ch = static_cast<char>(b);
        for (const std::string& line :
             {std::string(1, ch), "TAD " + std::string(1, ch), "'" + std::string(1, ch) + "'",
              "X" + std::string(1, ch) + ", KRB .+" + std::string(1, ch), all, all + all})
            r.assembler.AssembleLine(line);
    }
    EXPECT_LE(r.assembler.LocationCounter(), 0377);
}

}  // namespace
}  // namespace torvex::test
