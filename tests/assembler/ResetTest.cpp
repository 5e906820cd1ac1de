// Reset puts the assembler back to where a new one starts, and leaves memory alone; the counts
// and the observer let a front end say what a load did and follow it as it happens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssemblerFixture.h"
#include "assembler/KeptReports.h"

namespace torvex::test {
namespace {

// 000-003 a loop that counts A up; A is a forward reference on the loop's own page.
const std::vector<std::string> kFixedSource = {
    "LOOP,   ISZ A",
    "        JMP LOOP",
    "        HLT",
    "A,      0",
};

TEST(ResetTest, AFixedSourceOpenedAgainLandsWhereItFirstDid) {
    Recorder r;
    r.Assemble(Zeros(035));  // an earlier file left the counter at 035
    r.Forget();
    r.Assemble(kFixedSource);
    // From 035 on, LOOP is on page 020 and A on page 040: a false report.
    EXPECT_EQ(r.reports, std::vector<std::string>{"Operand at addr 035 not on current page (040)"});
    const Memory firstTry = r.memory;

    r.assembler.Reset();
    EXPECT_EQ(r.assembler.LocationCounter(), 0);
    EXPECT_EQ(r.assembler.Symbols().Count(), 0);
    EXPECT_EQ(r.assembler.Pending().Count(), 0);
    EXPECT_EQ(r.assembler.LoadErrors(), "");
    EXPECT_EQ(r.assembler.Complaints(), 0u);
    EXPECT_EQ(r.memory, firstTry);  // nothing cleared

    r.Forget();
    r.Assemble(kFixedSource);
    EXPECT_TRUE(r.reports.empty());
    EXPECT_EQ(r.assembler.LocationCounter(), 4);
    EXPECT_EQ(r.Word(0), 0100 | 3);
    EXPECT_EQ(r.Word(1), 0240);
}

// What was waiting before the reset waits no more, and old labels are gone.
TEST(ResetTest, TheTablesStartEmpty) {
    Recorder r;
    r.Assemble({"TAD LATER", "OLD, 7"});
    r.assembler.Reset();
    r.Assemble({"OLD", "LATER, 5"});
    EXPECT_EQ(r.Word(0), 0);  // OLD has no value any more: a value with none stores 0
    EXPECT_EQ(r.Word(1), 5);
    EXPECT_EQ(r.assembler.Symbols().Count(), 1);
    EXPECT_EQ(r.assembler.Pending().Name(1), "OLD");
}

TEST(ResetTest, StoresAndComplaintsAreCounted) {
    Recorder r;
    r.Assemble({"'AB'", "JMP 20", "JMP 40"});
    EXPECT_EQ(r.assembler.WordsStored(), 4u);
    EXPECT_EQ(r.assembler.Complaints(), 2u);
    r.assembler.ClearLoadErrors();
    EXPECT_EQ(r.assembler.Complaints(), 0u);
    EXPECT_EQ(r.assembler.WordsStored(), 4u);
    r.Assemble(Zeros(0400));  // every word past 377 still counts
    EXPECT_EQ(r.assembler.WordsStored(), 4u + 0400);
    r.assembler.Reset();
    EXPECT_EQ(r.assembler.WordsStored(), 0u);
}

// A file that fills memory exactly, reset and opened again, stores nothing beyond it.
TEST(ResetTest, ALoadAfterAResetStartsAFreshMemory) {
    Recorder r;
    int beyond = 0;
    r.assembler.SetNoteObserver(
        [&](const Note& note) { beyond += note.kind == NoteKind::kBeyondMemory ? 1 : 0; });
    r.Assemble(Zeros(0400));
    r.assembler.Reset();
    r.Assemble(Zeros(0400));
    EXPECT_EQ(beyond, 0);
    r.Assemble({"1"});
    EXPECT_EQ(beyond, 1);
}

class CountingView final : public AssemblerObserver {
public:
    void AssemblerChanged() override { ++told; }
    int told = 0;
};

TEST(ResetTest, ObserverIsToldAfterEachLineAndEachReset) {
    Recorder r;
    CountingView view;
    {
        const Attachment<AssemblerObserver> watching = r.assembler.Watch(view);
        r.Assemble({"A, 1", "/ only a comment", "B, C,"});
        r.assembler.Reset();
        EXPECT_EQ(view.told, 4);
    }
    r.Assemble({"1"});
    EXPECT_EQ(view.told, 4);
}

// A report of any length holds its first reports whole and counts the rest, so that showing it
// costs what the first ones cost; the observer still hears of every one.
TEST(ResetTest, ALongReportKeepsItsFirstReportsAndCountsTheRest) {
    Recorder r;
    r.Assemble(Zeros(0400));  // from here on every word goes to 377, on page 360
    const std::string oneReport = "        JMP 20\r>Operand not on current page (360)\r";
    r.Assemble({"        JMP 20"});
    ASSERT_EQ(r.assembler.LoadErrors(), oneReport);
    r.Forget();
    r.Assemble(std::vector<std::string>(kKeptReports + 500, "        JMP 20"));
    EXPECT_EQ(r.reports.size(), kKeptReports + 500);
    EXPECT_EQ(r.assembler.Complaints(), kKeptReports + 500);
    EXPECT_EQ(r.assembler.OmittedComplaints(), 500u);
    EXPECT_EQ(r.assembler.LoadErrors().size(), kKeptReports * oneReport.size());
    EXPECT_TRUE(r.assembler.LoadErrors().starts_with(oneReport));

    // Long lines reach the byte bound first.
    r.Forget();
    const std::string longLine = "        JMP 20 /" + std::string(900, 'x');
    r.Assemble(std::vector<std::string>(kKeptReports, longLine));
    EXPECT_LT(r.assembler.LoadErrors().size(), kKeptReportBytes + 1000);
    EXPECT_EQ(r.assembler.OmittedComplaints(),
              kKeptReports - (r.assembler.LoadErrors().size() / (longLine.size() + 36)));
    r.assembler.ClearLoadErrors();
    EXPECT_EQ(r.assembler.OmittedComplaints(), 0u);
    EXPECT_EQ(OmittedReportsLine(1, "a.asm"),
              "... and 1 more complaint; torvex-asm a.asm lists them all");
}

}  // namespace
}  // namespace torvex::test
