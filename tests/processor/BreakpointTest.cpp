// Breakpoints and Run to Here: a run at CONT stops before fetching from one, standing in the
// fetch state as after HLT, and RUN goes on from there.
#include <gtest/gtest.h>

#include "Machine.h"
#include "processor/HistoryText.h"

namespace torvex {
namespace {

class Breakpoint : public ::testing::Test, protected test::ClockedMachine {
protected:
    Breakpoint() {
        // 000: IAC, 001: JMP I 3, 002: HLT, 003: 005 (the pointer), 004: HLT, 005: JMP 0
        Program({{0, 0341}, {1, 0263}, {2, 0361}, {3, 5}, {4, 0361}, {5, 0240}});
    }
    // Ticks until stopped, at most n; returns the ticks.
    int Run(int n = 100) {
        p.Start();
        int ticks = 0;
        while (!p.IsStopped() && ticks < n) {
            p.Timer2_Timer();
            ++ticks;
        }
        return ticks;
    }
};

TEST_F(Breakpoint, RunStopsBeforeFetchingThereAndRunGoesOn) {
    p.breakpoints.Set(5, true);
    EXPECT_EQ(Run(), 6);  // IAC (2), JMP I (3), then the stop instead of the fetch
    EXPECT_EQ(p.PC.GetValue(), 5);
    EXPECT_EQ(p.MajorState, kFetch);
    EXPECT_EQ(p.FetchLED.State(), 1);
    EXPECT_EQ(p.RunLED.State(), 0);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(p.BreakpointStop(), 5);
    EXPECT_EQ(BreakpointNote(p.BreakpointStop()), "Breakpoint at 005");
    EXPECT_EQ(p.LastStep().state, kExecute);  // the stop performs no state

    // RUN fetches the word under the breakpoint, and the loop comes round to it again.
    EXPECT_EQ(Run(), 2 + 2 + 3 + 1);
    EXPECT_EQ(p.PC.GetValue(), 5);
    EXPECT_EQ(p.AC.GetValue(), 2);
}

TEST_F(Breakpoint, SingleIgnoresThemAndLoadAddrOntoOneStopsACont) {
    // LOAD ADDR during a run drops the instruction under way, so the run fetches again: at
    // SINGLE the breakpoint there lets it, at CONT it stops the run.
    p.breakpoints.Set(1, true);
    for (const int cont : {0, 1}) {
        SCOPED_TRACE(cont == 1 ? "CONT" : "SINGLE");
        singleCont.Set(static_cast<std::int16_t>(cont));
        p.LoadAddress(0);
        p.Start();
        p.Timer2_Timer();  // fetch of IAC
        p.LoadAddress(1);
        while (!p.IsStopped())
            p.Timer2_Timer();
        EXPECT_EQ(p.PC.GetValue(), cont == 1 ? 1 : 5);
        EXPECT_EQ(p.BreakpointStop(), cont == 1 ? 1 : -1);
    }
}

TEST_F(Breakpoint, RunToHereLastsUntilTheNextStop) {
    p.RunToHere(4);  // never reached: the loop runs 0, 1, 5 until HALT is held
    EXPECT_EQ(p.breakpoints.OneShot(), 4);
    for (int i = 0; i < 20; ++i)
        p.Timer2_Timer();
    halt.Set(1);
    while (!p.IsStopped())
        p.Timer2_Timer();
    EXPECT_EQ(p.breakpoints.OneShot(), -1);  // gone with the stop
    halt.Set(0);

    p.RunToHere(5);
    while (!p.IsStopped())
        p.Timer2_Timer();
    EXPECT_EQ(p.PC.GetValue(), 5);
    EXPECT_EQ(p.BreakpointStop(), 5);
    EXPECT_EQ(p.breakpoints.OneShot(), -1);
    EXPECT_TRUE(p.breakpoints.Empty());
    Run(20);  // nothing left to stop at: the loop runs on
    EXPECT_FALSE(p.IsStopped());
}

TEST(Breakpoints, ToggleAndClearTellTheirObservers) {
    struct Counter final : BreakpointObserver {
        void BreakpointsChanged() override { ++told; }
        int told = 0;
    } counter;
    Breakpoints set;
    const auto watch = set.Watch(counter);
    set.Toggle(0377);
    set.Toggle(012);
    set.Set(012, true);  // no change, no word
    EXPECT_EQ(set.Addresses(), (std::vector<int>{012, 0377}));
    set.Toggle(0377);
    EXPECT_EQ(set.Addresses(), std::vector<int>{012});
    set.SetOneShot(7);
    EXPECT_TRUE(set.StopsAt(7));
    EXPECT_FALSE(set.Has(7));
    set.ClearAll();
    EXPECT_TRUE(set.Empty());
    EXPECT_EQ(set.OneShot(), -1);
    EXPECT_EQ(counter.told, 5);
}

}  // namespace
}  // namespace torvex
