// Reset puts the assembler back to where a new one starts, and leaves memory alone; the counts
// and the observer let a front end say what a load did and follow it as it happens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssemblerFixture.h"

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
    EXPECT_EQ(r.assembler.SymbolCount(), 0);
    EXPECT_EQ(r.assembler.PendingCount(), 0);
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
    EXPECT_EQ(r.assembler.SymbolCount(), 1);
    EXPECT_EQ(r.assembler.PendingName(1), "OLD");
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

}  // namespace
}  // namespace torvex::test
