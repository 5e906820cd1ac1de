#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/Console.h"
#include "source/LineBreakpoints.h"
#include "source/LineMap.h"
#include "source/Markers.h"
#include "source/RunLine.h"

namespace torvex::source {
namespace {

// The program the assembler's own tables work through: two page errors, one of them reported
// where FAR is defined (line 16) about the word JMP FAR stored (line 10).
constexpr const char* kDemonstration =
    "/ demonstration\n"     // 1
    "START,  CLA\n"         // 2: 000
    "        TAD A\n"       // 3: 001
    "        TAD I PB\n"    // 4: 002
    "        DCA SUM\n"     // 5: 003
    "WAIT,   SKF 1\n"       // 6: 004
    "        JMP .-1\n"     // 7: 005
    "        KRB 1\n"       // 8: 006
    "        cla,iac\n"     // 9: 007
    "        JMP FAR\n"     // 10: 010
    "A,      2\n"           // 11: 011
    "PB,     B\n"           // 12: 012
    "B,      3\n"           // 13: 013
    "SUM,    0\n"           // 14: 014
    "MSG,    'OK!'\n"       // 15: 015-017
    "FAR,    HLT\n"         // 16: 020
    "        JMP START\n";  // 17: 021

// The helpers ask for the map anew on each call and pass the current memory, so a test sees loads
// and stores made since its last question.
class LoadLines : public ::testing::Test {
protected:
    // Assemble stores from 000, so PC at 000 keeps the warning about a load away from PC out of
    // the markers and counts a test expects.
    LoadLines() {
        c.processor().memory = {};
        c.processor().PC.SetValue(0);
    }
    const LineMap& Lines() { return c.files().LoadLines(); }
    int LineOf(int address) { return Lines().LineOf(address, c.processor().memory); }
    std::vector<Marker> Markers() {
        // LoadMessages() is what limits the markers to the last load: after an Open, messages()
        // still holds those of earlier loads.
        return MarkersOf(c.messages(), c.files().LoadMessages(), Lines(), c.processor().memory);
    }

    console::Console c;
};

TEST_F(LoadLines, EachWordKnowsItsLineAndEachLineItsFirstWord) {
    c.files().Assemble("demo.asm", kDemonstration);
    struct {
        int address, line;
    } const words[] = {{000, 2},  {001, 3},  {002, 4},  {010, 10}, {012, 12}, {015, 15},
                       {016, 15}, {017, 15}, {020, 16}, {021, 17}, {022, 0},  {0377, 0}};
    for (const auto& w : words)
        EXPECT_EQ(LineOf(w.address), w.line) << "word " << w.address;
    struct {
        int line, first;
    } const lines[] = {{1, -1},   {2, 000},  {4, 002}, {12, 012},
                       {15, 015}, {17, 021}, {18, -1}, {0, -1}};
    for (const auto& l : lines)
        EXPECT_EQ(Lines().FirstWordOf(l.line), l.first) << "line " << l.line;
}

TEST_F(LoadLines, AWordChangedSinceTheLoadIsNoLinesUntilItHoldsTheLoadsWordAgain) {
    c.files().Assemble("demo.asm", kDemonstration);
    Memory& memory = c.processor().memory;
    const int word = memory[001];  // 051 once A completed it
    // Store keeps the low 8 bits, so 0377 arrives, which still differs from 051.
    memory.Store(001, 0777);       // a deposit or an edit
    EXPECT_EQ(LineOf(001), 0);
    EXPECT_EQ(Lines().FirstWordOf(3), 001);  // a breakpoint still goes where the line began
    memory.Store(001, word);                 // stepped back
    EXPECT_EQ(LineOf(001), 3);
}

TEST_F(LoadLines, OnlyTheLastLoadsLinesCount) {
    c.files().Assemble("demo.asm", kDemonstration);
    // These words go after demo.asm's, not over them, so 000 loses its line because the map is
    // new, not because its word changed.
    c.Open("more.asm", "7\n6\n");  // stored from 022 on
    EXPECT_EQ(LineOf(000), 0);
    EXPECT_EQ(LineOf(022), 1);
    EXPECT_EQ(LineOf(023), 2);
    EXPECT_EQ(Lines().FirstWordOf(2), 023);
}

TEST_F(LoadLines, PastTheEndOfMemoryTheLastLineToStoreAt377OwnsIt) {
    std::string source;
    // 0376 is 254, so the loop fills 000-375 and leaves two addresses free.
    for (int i = 0; i < 0376; ++i)
        source += "0\n";
    source += "'ABC'\n";  // line 255: 376 and 377 (twice)
    source += "5\n";      // line 256: 377 again
    source += "6\n";      // line 257: and again
    c.files().Assemble("long.asm", source);
    EXPECT_EQ(LineOf(0376), 255);
    EXPECT_EQ(LineOf(0377), 257);
    EXPECT_EQ(Lines().FirstWordOf(255), 0376);
    EXPECT_EQ(Lines().FirstWordOf(256), -1);  // its only word is replaced
}

// JMP FAR is stored at 010, in the page 000-017, while FAR is 020. That one report gives two
// markers, so two reports make three markers, in the order of their lines.
TEST_F(LoadLines, MarkersStandAtTheirLinesAndAPageReportAlsoWhereTheLabelWasUsed) {
    c.files().Assemble("demo.asm", kDemonstration);
    const std::vector<Marker> markers = Markers();
    std::vector<std::string> shown;
    for (const Marker& m : markers)
        shown.push_back(std::to_string(m.line) + " " + std::to_string(static_cast<int>(m.kind)) +
                        " " + m.text);
    const std::vector<std::string> expected = {
        "10 2 used here: the label is on another page",
        "16 0 Operand at addr 010 not on current page (020)",
        "17 0 Operand not on current page (020)",
    };
    EXPECT_EQ(shown, expected);
    // The used-here marker comes from the report at the label's line.
    EXPECT_EQ(markers[0].message, markers[1].message);
    EXPECT_EQ(LineOfMessage(c.messages(), c.files().LoadMessages(), markers[0].message), 16);
}

TEST_F(LoadLines, WarningsAreMarkedAndEarlierLoadsMessagesAreNot) {
    c.Open("first.asm", "JMP NOWHERE\n");  // never defined: a warning at line 1
    const std::size_t firstWarning = 0;
    ASSERT_EQ(c.messages().At(firstWarning).kind, MessageKind::kWarning);
    c.processor().PC.SetValue(1);  // where second.asm begins
    c.Open("second.asm", "5\nTAD\nLOOP,TAD X\n");
    const std::vector<Marker> markers = Markers();
    // Without this the loop would pass on an empty list.
    ASSERT_FALSE(markers.empty());
    for (const Marker& m : markers) {
        EXPECT_EQ(m.kind, MarkerKind::kWarning) << m.text;
        EXPECT_EQ(m.line, 3) << m.text;
        EXPECT_EQ(c.messages().At(m.message).file, "second.asm");
    }
    // Still in the list at index 0, but it belongs to the earlier load, so it has no line here.
    EXPECT_EQ(LineOfMessage(c.messages(), c.files().LoadMessages(), firstWarning), 0);
    const std::size_t summary = c.messages().Count() - 1;
    EXPECT_EQ(LineOfMessage(c.messages(), c.files().LoadMessages(), summary), 0);
}

TEST(MarkerOrder, F8AndShiftF8GoRoundTheMarkedLines) {
    std::vector<Marker> markers;
    for (const int line : {3, 3, 7, 12})
        markers.push_back({line, MarkerKind::kComplaint, "", 0});
    struct {
        int from;
        bool backwards;
        int to;
    } const cases[] = {{0, false, 3},  {3, false, 7}, {7, false, 12}, {12, false, 3},
                       {20, false, 3}, {12, true, 7}, {7, true, 3},   {3, true, 12},
                       {1, true, 12},  {5, false, 7}, {5, true, 3}};
    for (const auto& k : cases)
        EXPECT_EQ(NextMarkerLine(markers, k.from, k.backwards), k.to)
            << k.from << (k.backwards ? " back" : " on");
    EXPECT_EQ(NextMarkerLine({}, 1, false), -1);
}

TEST_F(LoadLines, TheLineBeingRunIsPCsLineAndBetweenFetchAndExecuteTheFetchedOnes) {
    c.files().Assemble("run.asm", "/ start\nCLA\nTAD I P\nHLT\nP, X\nX, 5\n");
    Processor& p = c.processor();
    p.LoadAddress(0);
    EXPECT_EQ(LineBeingRun(p, Lines()), (RunLine{0, 2, "Line 2: word 000"}));
    p.FetchCycle();  // CLA fetched: PC 001, the execute still to come
    EXPECT_EQ(LineBeingRun(p, Lines()).line, 2);
    p.ExecuteCycle();
    EXPECT_EQ(LineBeingRun(p, Lines()).line, 3);
    p.FetchCycle();  // TAD I P: defer next
    EXPECT_EQ(p.MajorState, kDefer);
    EXPECT_EQ(LineBeingRun(p, Lines()).line, 3);
    p.DeferCycle();
    EXPECT_EQ(LineBeingRun(p, Lines()).line, 3);
    p.ExecuteCycle();
    EXPECT_EQ(LineBeingRun(p, Lines()), (RunLine{002, 4, "Line 4: word 002"}));
    p.LoadAddress(0200);
    EXPECT_EQ(LineBeingRun(p, Lines()),
              (RunLine{0200, 0, "No line of this source stored the word at 200"}));
    p.LoadAddress(0);
    // The load stored 0350 for CLA, so the word no longer matches its line.
    p.memory.Store(0, 0361);  // deposited over the line's word
    EXPECT_EQ(LineBeingRun(p, Lines()).line, 0);
}

TEST_F(LoadLines, ALinesBreakpointIsAtItsFirstWordInTheSameSetAsTheMemoryWindows) {
    c.files().Assemble("bp.asm", "/ none\nCLA\nMSG, 'AB'\nHLT\n");
    Breakpoints& breakpoints = c.processor().breakpoints;
    EXPECT_FALSE(ToggleLineBreakpoint(breakpoints, Lines(), 1));  // a comment stores nothing
    EXPECT_TRUE(breakpoints.Empty());
    // The result tells whether the line has a word to break at, not whether the breakpoint is now
    // on: the second toggle clears 001 and is true as well.
    EXPECT_TRUE(ToggleLineBreakpoint(breakpoints, Lines(), 3));
    EXPECT_EQ(breakpoints.Addresses(), std::vector<int>{001});
    breakpoints.Set(002, true);  // the second word of MSG, from the memory window: no line's
    breakpoints.Set(003, true);  // HLT's
    EXPECT_EQ(BreakpointLines(breakpoints, Lines()), (std::vector<int>{3, 4}));
    EXPECT_TRUE(ToggleLineBreakpoint(breakpoints, Lines(), 3));
    EXPECT_FALSE(breakpoints.Has(001));
    EXPECT_EQ(BreakpointLines(breakpoints, Lines()), std::vector<int>{4});
}

TEST_F(LoadLines, ALoadAwayFromPCSaysOnceHowToRunItFromItsStart) {
    c.processor().PC.SetValue(007);
    const console::Load load = c.Assemble("untitled", "/ first\nCLA\nIAC\nHLT\n");
    EXPECT_EQ(load.warnings, 1u);
    EXPECT_EQ(load.summary, "untitled: 3 words at 000-002, no complaints, 1 warning");
    const std::vector<Marker> markers = Markers();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].line, 2);  // where the first word is
    EXPECT_EQ(markers[0].text, "PC is 007: LOAD ADDR 000 to run from the start");
    EXPECT_EQ(c.messages().At(markers[0].message).address, 000);
    c.processor().PC.SetValue(0);
    EXPECT_EQ(c.Assemble("untitled", "CLA\n").warnings, 0u);
    c.processor().PC.SetValue(005);
    // A load that stores no word has no start to compare with PC, so PC at 005 brings no warning.
    EXPECT_EQ(c.Assemble("untitled", "/ nothing stored\n").warnings, 0u);
}

TEST_F(LoadLines, AssembleStartsAfreshLikeReloadButReadsNoFileAndKeepsTheNames) {
    c.Open("prog.asm", "1\n2\n");
    const console::Load load = c.files().Assemble("untitled", "CLA\nHLT\n");
    // Going on after prog.asm would have given 002.
    EXPECT_EQ(load.first, 0);
    EXPECT_EQ(load.words, 2u);
    EXPECT_EQ(load.summary, "untitled: 2 words at 000-001, no complaints, no warnings");
    EXPECT_EQ(c.processor().memory[0], 0350);
    EXPECT_EQ(c.messages().Count(), 1u);  // the earlier load's messages are gone
    EXPECT_EQ(c.files().LastRead(), "prog.asm");
    EXPECT_EQ(c.files().CurrentFile(), "prog.asm");
    EXPECT_EQ(c.files().Assemble("untitled", "CLA\n").first, 0);  // again from 000
}

TEST_F(LoadLines, TheConsolesAssembleShowsItsSummaryAndStepsBackAsOneChange) {
    c.Advance(10);  // the clock's first tick finds the machine stopped and ends
    c.Open("first.asm", "123\n");
    const console::Load load = c.Assemble("untitled", "CLA\n");
    EXPECT_EQ(c.memoryTable().Note(), load.summary);
    EXPECT_EQ(c.processor().memory[0], 0350);
    // One step undoes the whole load: 0123 returns, not a cleared 0.
    EXPECT_TRUE(c.StepBack(false));
    EXPECT_EQ(c.processor().memory[0], 0123);
}

}  // namespace
}  // namespace torvex::source
