// Runs every golden/*.asm through one assembler, line by line, against the expectations each
// line carries after "/=" (tests/support/Golden.h says how they are written).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssemblerFixture.h"
#include "Golden.h"

namespace torvex::test {
namespace {

void RunGolden(const std::filesystem::path& file) {
    Recorder r;
    std::string fileErrors;  // what LoadErrors must hold for the file so far
    const std::vector<GoldenLine> lines = ReadGolden(file);
    ASSERT_FALSE(lines.empty()) << file;
    int lineNumber = 0;
    for (const GoldenLine& line : lines) {
        ++lineNumber;
        SCOPED_TRACE(file.filename().string() + ":" + std::to_string(lineNumber));
        const Expectations& e = line.expected;
        if (!line.understood)
            ADD_FAILURE() << "unrecognised annotation: " << line.text.substr(line.source.size());
        if (e.open) {
            EXPECT_TRUE(line.source.empty()) << "\"open\" stands on a line of its own";
            r.Forget();
            fileErrors.clear();
            continue;
        }
        r.stores.clear();
        r.reports.clear();
        r.assembler.AssembleLine(line.source);
        EXPECT_EQ(r.stores, e.stores) << line.source;
        EXPECT_EQ(r.reports, e.reports) << line.source;
        for (const Store& w : e.words)
            EXPECT_EQ((Store{w.address, r.Word(w.address)}), w) << line.source;
        if (e.lc) {
            EXPECT_EQ(r.assembler.LocationCounter(), *e.lc) << line.source;
        }
        for (const std::string& message : e.reports)
            fileErrors.append(line.source).append("\r>").append(message).append("\r");
        EXPECT_EQ(r.assembler.LoadErrors(), fileErrors) << line.source;
    }
}

TEST(GoldenTest, SourcesAssembleAsAnnotated) {
    const auto files = GoldenFiles();
    EXPECT_FALSE(files.empty());
    for (const auto& file : files)
        RunGolden(file);
}

// The harness itself: an expectation it cannot read must fail, not pass unnoticed.
TEST(GoldenTest, UnknownAnnotationIsRejected) {
    Expectations e;
    EXPECT_TRUE(ParseAnnotation(" 000:350 001:041 ; 002->003 ; ! Operand x ; lc 004", e));
    EXPECT_EQ(e.stores, (std::vector<Store>{{0, 0350}, {1, 041}}));
    EXPECT_EQ(e.words, (std::vector<Store>{{2, 3}}));
    EXPECT_EQ(e.reports, (std::vector<std::string>{"Operand x"}));
    EXPECT_EQ(e.lc, 4);
    for (const char* bad : {"stores 000:350", "000:358", "000-350", "lc", "lc 9", "000->", ""}) {
        Expectations ignored;
        EXPECT_FALSE(ParseAnnotation(bad, ignored)) << bad;
    }
}

}  // namespace
}  // namespace torvex::test
