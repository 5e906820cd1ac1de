// What LOAD ADDR, DEP and EXAM do to the machine, whoever calls them: the panel's switches,
// its keys or torvex-asm.
#include <gtest/gtest.h>

#include "Machine.h"
#include "MachineSnapshot.h"

namespace torvex {
namespace {

using Snapshot = test::MachineSnapshot;

// A machine in the given state with every register and word set to something of its own.
void Prepare(Processor& p, int state, bool running) {
    for (int a = 0; a < kMemorySize; ++a)
        p.memory.Store(a, a * 7 + 3);
    p.PC.SetValue(0377);
    p.MA.SetValue(011);
    p.MB.SetValue(022);
    p.AC.SetValue(033);
    p.SetMajorState(state);
    if (running)
        p.Start();
}

TEST(SwitchOperations, LoadAddressSetsPCAndTheFetchStateAndNothingElse) {
    for (const int state : {kFetch, kDefer, kExecute}) {
        for (const bool running : {false, true}) {
            SCOPED_TRACE(testing::Message() << "state " << state << ", running " << running);
            Processor p;
            Prepare(p, state, running);
            Snapshot expected(p);
            p.LoadAddress(0125);
            expected.pc = 0125;
            expected.state = kFetch;
            EXPECT_EQ(Snapshot(p), expected);
            EXPECT_EQ(p.FetchLED.State() + 2 * p.DeferLED.State() + 4 * p.ExecuteLED.State(), 1);
        }
    }
}

TEST(SwitchOperations, DepositStoresAtPCMovesOnAndStopsTheRunInAnyState) {
    for (const int state : {kFetch, kDefer, kExecute}) {
        SCOPED_TRACE(testing::Message() << "state " << state);
        Processor p;
        Prepare(p, state, true);
        Snapshot expected(p);
        p.Deposit(7);
        expected.ma = 0377;
        expected.pc = 0;  // past 377
        expected.mb = 7;
        expected.memory.Store(0377, 7);
        expected.running = 0;
        EXPECT_EQ(Snapshot(p), expected);  // the major state is as it was

        p.Deposit(0201);
        p.Deposit(0201);
        EXPECT_EQ(p.memory[0], 0201);
        EXPECT_EQ(p.memory[1], 0201);
        EXPECT_EQ(p.PC.GetValue(), 2);
    }
}

TEST(SwitchOperations, ExamineShowsTheWordAtPCMovesOnAndStopsTheRunInAnyState) {
    for (const int state : {kFetch, kDefer, kExecute}) {
        SCOPED_TRACE(testing::Message() << "state " << state);
        Processor p;
        Prepare(p, state, true);
        Snapshot expected(p);
        p.Examine();
        expected.ma = 0377;
        expected.pc = 0;
        expected.mb = p.memory[0377];
        expected.running = 0;
        EXPECT_EQ(Snapshot(p), expected);  // memory and the major state are as they were

        p.Examine();
        EXPECT_EQ(p.MA.GetValue(), 0);
        EXPECT_EQ(p.MB.GetValue(), p.memory[0]);
        EXPECT_EQ(p.PC.GetValue(), 1);
    }
}

}  // namespace
}  // namespace torvex
