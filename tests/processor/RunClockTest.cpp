#include <gtest/gtest.h>

#include "Machine.h"

namespace torvex {
namespace {

// A machine with its own timer and switches, as the panel binds them.
class RunClock : public ::testing::Test, protected test::ClockedMachine {
protected:
    // Ticks until the timer goes off, at most n ticks; returns the ticks taken.
    int TickUntilStopped(int n = 1000) {
        int ticks = 0;
        while (timer.Enabled() && ticks < n) {
            p.Timer2_Timer();
            ++ticks;
        }
        return ticks;
    }
};

TEST_F(RunClock, FirstTickAfterLoadFindsRunDarkAndSwitchesTheTimerOff) {
    p.PowerOn(1);
    ASSERT_TRUE(timer.Enabled());
    const int pc = p.PC.GetValue();
    p.Timer2_Timer();
    EXPECT_FALSE(timer.Enabled());
    EXPECT_TRUE(p.IsStopped());
    EXPECT_EQ(p.PC.GetValue(), pc);  // nothing fetched
    EXPECT_EQ(p.FetchLED.State(), 1);
    EXPECT_EQ(timer.Interval(), 5);
}

TEST_F(RunClock, HltEndsTheRunAtTheNextFetchTick) {
    Program({{0, 225}, {1, 225}, {2, 241}, {3, 225}});  // IAC, IAC, HLT, IAC
    p.Start();
    EXPECT_TRUE(p.IsRunning());
    EXPECT_EQ(TickUntilStopped(), 7);  // three instructions of two ticks, then the stop
    EXPECT_EQ(p.AC.GetValue(), 2);
    EXPECT_EQ(p.PC.GetValue(), 3);
    EXPECT_TRUE(p.IsStopped());

    p.Start();  // RUN goes on after the HLT
    p.Timer2_Timer();
    p.Timer2_Timer();
    EXPECT_EQ(p.AC.GetValue(), 3);
}

TEST_F(RunClock, StoppingMachineFinishesItsInstruction) {
    Program({{0, 32 + 16 + 5}, {5, 6}, {6, 9}});  // TAD I 5
    p.Start();
    p.Timer2_Timer();  // fetch
    p.StopRun();
    EXPECT_TRUE(timer.Enabled());  // stopping, not stopped
    p.Timer2_Timer();              // defer goes on
    p.Timer2_Timer();              // execute goes on
    EXPECT_EQ(p.AC.GetValue(), 9);
    p.Timer2_Timer();
    EXPECT_TRUE(p.IsStopped());
    EXPECT_EQ(p.PC.GetValue(), 1);
}

TEST_F(RunClock, SingleRunsOneInstructionPerStart) {
    Program({});
    for (int i = 0; i < 8; ++i)
        p.memory.Store(i, 225);  // IAC
    singleCont.Set(0);
    for (int run = 1; run <= 3; ++run) {
        p.Start();
        EXPECT_EQ(TickUntilStopped(), 3);  // fetch, execute, the stop tick
        EXPECT_EQ(p.AC.GetValue(), run);
        EXPECT_EQ(p.PC.GetValue(), run);
        EXPECT_TRUE(p.IsStopped());
    }
}

TEST_F(RunClock, HaltCountsOnlyWhenHeldAtTheEndOfAnInstruction) {
    Program({{0, 160}});  // JMP 0: an endless loop
    p.Start();
    p.Timer2_Timer();  // fetch
    halt.Set(1);
    halt.Set(0);       // pressed and released between ticks: no effect
    p.Timer2_Timer();  // execute
    EXPECT_TRUE(p.IsRunning());
    p.Timer2_Timer();  // fetch
    halt.Set(1);
    p.Timer2_Timer();  // execute with HALT held
    EXPECT_FALSE(p.IsRunning());
    p.Timer2_Timer();
    EXPECT_TRUE(p.IsStopped());
    EXPECT_EQ(p.PC.GetValue(), 0);
}

TEST_F(RunClock, StartWhileStoppingGoesOnWithoutAPause) {
    Program({{0, 225}, {1, 225}});
    p.Start();
    p.Timer2_Timer();  // fetch
    p.StopRun();
    p.Start();         // before the stopping run's next fetch tick
    p.Timer2_Timer();  // execute
    p.Timer2_Timer();  // fetches again: the run went on
    EXPECT_EQ(p.MajorState, kExecute);
    EXPECT_TRUE(timer.Enabled());
}

TEST_F(RunClock, IntervalFollowsSlowFastAtTheEndOfEveryTick) {
    Program({{0, 160}});  // JMP 0
    fast.Set(0);
    p.Start();
    p.Timer2_Timer();
    EXPECT_EQ(timer.Interval(), 1000);
    fast.Set(1);
    p.Timer2_Timer();
    EXPECT_EQ(timer.Interval(), 5);
    // Stopped, the timer keeps the interval its last tick set.
    fast.Set(0);
    p.StopRun();
    p.Timer2_Timer();  // fetch state, RUN dark: timer off
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1000);
    fast.Set(1);
    p.Start();
    EXPECT_EQ(timer.Interval(), 1000);  // the first tick after RUN still waits 1000 ms
    p.Timer2_Timer();
    EXPECT_EQ(timer.Interval(), 5);
}

TEST_F(RunClock, LoadAddressDuringARunDropsTheInstructionAndGoesOn) {
    Program({{0, 32 + 16 + 5}, {40, 225}});  // TAD I 5, interrupted after its fetch; IAC
    p.Start();
    p.Timer2_Timer();  // fetch
    p.LoadAddress(40);
    p.Timer2_Timer();
    p.Timer2_Timer();
    EXPECT_EQ(p.AC.GetValue(), 1);
    EXPECT_EQ(p.PC.GetValue(), 41);
    EXPECT_TRUE(p.IsRunning());
}

// DEP and EXAM stop a run before its next fetch; LOAD ADDR lets it go on from the new PC.
TEST_F(RunClock, DepAndExamStopARunAtTheNextFetchAndLoadAddressDoesNot) {
    const struct {
        const char* name;
        void (*command)(Processor&);
        bool stops;
    } cases[] = {
        {"DEP", [](Processor& q) { q.Deposit(0); }, true},
        {"EXAM", [](Processor& q) { q.Examine(); }, true},
        {"LOAD ADDR", [](Processor& q) { q.LoadAddress(0); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Program({{0, 160}});  // JMP 0
        p.Start();
        p.Timer2_Timer();  // fetch
        p.Timer2_Timer();  // execute
        c.command(p);
        EXPECT_EQ(p.IsRunning(), !c.stops);
        EXPECT_TRUE(timer.Enabled());  // stopping: the next fetch tick switches it off
        p.Timer2_Timer();
        EXPECT_EQ(p.IsStopped(), c.stops);
        p.StopRun();
        TickUntilStopped();
    }
}

// EXAM between the fetch and the execute of TAD: the execute takes its address from the MB
// that EXAM left, and the run ends after it.
TEST_F(RunClock, ExamineBetweenFetchAndExecuteGivesTheExecuteItsMB) {
    Program({{0, 32 + 5}, {1, 9}, {5, 1}, {9, 30}}, 2);  // TAD 5
    p.Start();
    p.Timer2_Timer();  // fetch
    p.Examine();       // MA 1, PC 2, MB 9
    p.Timer2_Timer();  // execute
    EXPECT_EQ(p.MA.GetValue(), 9);
    EXPECT_EQ(p.AC.GetValue(), 32);
    EXPECT_EQ(p.PC.GetValue(), 2);
    EXPECT_EQ(TickUntilStopped(), 1);
}

TEST_F(RunClock, UnknownMajorStateDoesNothingButSetTheInterval) {
    p.SetMajorState(5);
    p.Start();
    const int pc = p.PC.GetValue();
    fast.Set(0);
    p.Timer2_Timer();
    EXPECT_EQ(p.PC.GetValue(), pc);
    EXPECT_EQ(p.MajorState, 5);
    EXPECT_EQ(timer.Interval(), 1000);
}

}  // namespace
}  // namespace torvex
