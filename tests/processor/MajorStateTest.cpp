/*
 * Runs single fetch and defer cycles on a processor and checks the registers, the next major state
 * and the lamps that show it. Each test stores a word, points PC at it and calls FetchCycle, which
 * leaves either a formed address or the whole word in MB and picks defer or execute. The notes
 * derived from the instruction word are compared with the same steps, so text and behaviour must
 * change together.
 */
#include <gtest/gtest.h>

#include "Machine.h"
#include "isa/StateNotes.h"

namespace torvex {
namespace {

TEST(FetchCycle, IndirectInstructionFormsItsAddressAndGoesToDefer) {
    // 071 fetched from 042: TAD I 11 on page 040.
    Processor p;
    p.memory.Store(34, 57);
    p.memory.Store(41, 123);
    p.PC.SetValue(34);
    p.FetchCycle();
    EXPECT_EQ(p.MA.GetValue(), 34);
    EXPECT_EQ(p.PC.GetValue(), 35);
    // 57 is 32 + 16 + 9: opcode 1, the indirect bit and offset 9. The word came from 34, on the
    // 16-word page that starts at 32, so the address is 32 + 9 = 41.
    EXPECT_EQ(p.MB.GetValue(), 41);
    EXPECT_EQ(p.InstructionRegister, 57);
    EXPECT_EQ(p.OpcodeLED[1].State(), 1);
    EXPECT_EQ(test::LitOpcodeLamps(p), 1);
    EXPECT_EQ(p.MajorState, kDefer);
    EXPECT_EQ(p.DeferLED.State(), 1);
    EXPECT_EQ(FetchNote(p.InstructionRegister),
              "MA<-PC, PC+1, MB<-M[MA], MB<-page+offset, indirect");

    // Defer uses the 41 in MB as an address and replaces it with the word found there, 123, which
    // execute then takes as its address.
    p.DeferCycle();
    EXPECT_EQ(p.MA.GetValue(), 41);
    EXPECT_EQ(p.MB.GetValue(), 123);
    EXPECT_EQ(p.MajorState, kExecute);
    EXPECT_EQ(p.ExecuteLED.State(), 1);
    EXPECT_EQ(DeferNote(), "MA<-MB, MB<-M[MA]");
}

TEST(FetchCycle, DirectInstructionFormsItsAddressOnItsOwnPageAndGoesToExecute) {
    // 045 fetched from 037: TAD 5 on page 020, though PC has moved on to page 040.
    Processor p;
    p.memory.Store(31, 37);
    p.PC.SetValue(31);
    p.FetchCycle();
    EXPECT_EQ(p.PC.GetValue(), 32);
    // The page is that of address 31, which starts at 16: 16 + 5 = 21. Taking it from the advanced
    // PC, 32, would give 37.
    EXPECT_EQ(p.MB.GetValue(), 21);
    EXPECT_EQ(p.MajorState, kExecute);
    EXPECT_EQ(FetchNote(p.InstructionRegister), "MA<-PC, PC+1, MB<-M[MA], MB<-page+offset");
}

TEST(FetchCycle, OperateAndInputOutputGoStraightToExecuteWithTheWordInMB) {
    // These words are all 192 or more, so their top three bits are 6 or 7. No address is formed
    // for them, and MB must keep all eight bits for execute.
    for (int word : {241, 209, 224, 193, 255}) {
        SCOPED_TRACE(word);
        Processor p;
        p.memory.Store(70, word);
        p.PC.SetValue(70);
        p.FetchCycle();
        EXPECT_EQ(p.MajorState, kExecute);
        EXPECT_EQ(p.MB.GetValue(), word);
        EXPECT_EQ(p.MA.GetValue(), 70);
        EXPECT_EQ(p.OpcodeLED[static_cast<std::size_t>(word >> 5)].State(), 1);
        EXPECT_EQ(FetchNote(p.InstructionRegister), "MA<-PC, PC+1, MB<-M[MA]");
    }
}

TEST(FetchCycle, ExactlyOneOpcodeLampAndOneStateLampAtEveryMoment) {
    Processor p;
    // Each address holds its own number, so the fetch at i reads the word i and all 256
    // instruction words are covered.
    for (int i = 0; i < 256; ++i)
        p.memory.Store(i, i);
    p.PC.SetValue(0);
    for (int i = 0; i < 256; ++i) {
        p.FetchCycle();
        EXPECT_EQ(test::LitOpcodeLamps(p), 1);
        EXPECT_EQ(p.OpcodeLED[static_cast<std::size_t>(i >> 5)].State(), 1);
        EXPECT_EQ(p.FetchLED.State() + p.DeferLED.State() + p.ExecuteLED.State(), 1);
        // Skip the rest of the instruction; only the fetch is under test here.
        p.SetMajorState(kFetch);
        p.PC.SetValue(i + 1);
    }
}

TEST(SetMajorState, LightsExactlyTheLampOfTheState) {
    Processor p;
    struct Case {
        int state, fetch, defer, execute;
    };
    // State 7 has no lamp: the number is kept as given and all three lamps go dark.
    for (const Case c : {Case{0, 1, 0, 0}, Case{1, 0, 1, 0}, Case{2, 0, 0, 1}, Case{7, 0, 0, 0}}) {
        p.SetMajorState(c.state);
        EXPECT_EQ(p.MajorState, c.state);
        EXPECT_EQ(p.FetchLED.State(), c.fetch);
        EXPECT_EQ(p.DeferLED.State(), c.defer);
        EXPECT_EQ(p.ExecuteLED.State(), c.execute);
    }
}

}  // namespace
}  // namespace torvex
