// Lines of any length and any bytes: nothing crashes, nothing reads out of bounds, and the
// cost stays linear in the line.
#include <gtest/gtest.h>

#include <string>

#include "AssemblerFixture.h"
#include "assembler/Reports.h"
#include "words/TextBlock.h"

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

// A line as the reader hands over one longer than a read: in a block of its own.
TextBlock Block(std::string_view line) {
    TextBlock block;
    block.Append(line);
    return block;
}

// A table whose new name is most of a long line takes the line's block over, so that the name
// is held once: its view points into the very bytes the reader gathered. A short name, or one
// beside a long comment, is copied, and the block stays the reader's.
TEST(LongLineTest, ANameThatIsMostOfALongLineKeepsTheLinesOwnBlock) {
    const std::string name = Repeat("N", kLong);
    struct Case {
        const char* what;
        std::string line;
        bool symbol;  // the name is the symbol table's first, else the pending table's
        std::size_t at, size;
        bool taken;
    };
    const std::vector<Case> cases = {
        {"a label", name + ",", true, 0, kLong, true},
        {"a label and a statement", name + ", 0", true, 0, kLong, true},
        {"a forward reference", "TAD " + name, false, 4, kLong, true},
        {"digits read as a name", "JMP " + Repeat("9", kLong), false, 4, kLong, true},
        {"half the line", "TAD " + name + " /" + Repeat(" ", kLong - 6), false, 4, kLong, true},
        {"a short label", "A, / " + name, true, 0, 1, false},
        {"a short reference", "TAD A /" + name, false, 4, 1, false},
        {"less than half", "TAD " + name + " /" + name, false, 4, kLong, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder r;
        TextBlock block = Block(c.line);
        const char* const bytes = block.View().data();
        r.assembler.AssembleLine(block.View(), &block);
        const std::string_view held =
            c.symbol ? r.assembler.Symbols().Name(1) : r.assembler.Pending().Name(1);
        EXPECT_TRUE(held == std::string_view(c.line).substr(c.at, c.size));
        EXPECT_EQ(held.data() == bytes + c.at, c.taken);
        EXPECT_EQ(block.Size() == 0, c.taken);
    }
}

// Once one name of a line has taken the block, any other name of the line is copied; a
// completed reference gives its block back, and the names defined stay whole.
TEST(LongLineTest, ATakenBlockServesOneNameAndGoesWhenItsReferenceIsCompleted) {
    const std::string name = Repeat("N", kLong);
    Recorder r;
    TextBlock reference = Block("JMP " + name);
    r.assembler.AssembleLine(reference.View(), &reference);
    ASSERT_EQ(r.assembler.Pending().Name(1).size(), kLong);
    TextBlock label = Block(name + ", TAD B");
    const char* const bytes = label.View().data();
    r.assembler.AssembleLine(label.View(), &label);
    EXPECT_EQ(r.assembler.Symbols().Name(1).data(), bytes);
    EXPECT_EQ(r.assembler.Pending().Name(1), "");  // completed, its block freed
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
