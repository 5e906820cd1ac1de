/*
 * Checks what a machine holds after power-on and the random numbers and rounding behind it. The
 * registers come from a fixed sequence and repeat at every start, while memory depends on the seed
 * handed to PowerOn. The tests therefore compare whole processors with each other, then the
 * registers with a generator of their own drawn in step.
 */
#include <gtest/gtest.h>

#include "Machine.h"
#include "processor/RandomSource.h"

namespace torvex {
namespace {

TEST(PowerOn, RegistersAreTheSameAtEveryStartAndMemoryFollowsTheReseed) {
    Processor a, b, c;
    a.PowerOn(1);
    b.PowerOn(1);
    c.PowerOn(2);
    // c has another memory seed, yet its registers must match too.
    for (Processor* p : {&b, &c}) {
        EXPECT_EQ(p->AC.GetValue(), a.AC.GetValue());
        EXPECT_EQ(p->PC.GetValue(), a.PC.GetValue());
        EXPECT_EQ(p->MA.GetValue(), a.MA.GetValue());
        EXPECT_EQ(p->MB.GetValue(), a.MB.GetValue());
    }
    EXPECT_EQ(a.memory, b.memory);
    EXPECT_NE(a.memory, c.memory);

    // The four values come from the first four draws of the fixed seed, in this order.
    RandomSource r;
    // Each call to Next moves the generator on, so these four checks must stay in the order AC,
    // PC, MA, MB.
    EXPECT_EQ(a.AC.GetValue(), ScaleToWord(r.Next()));
    EXPECT_EQ(a.PC.GetValue(), ScaleToWord(r.Next()));
    EXPECT_EQ(a.MA.GetValue(), ScaleToWord(r.Next()));
    EXPECT_EQ(a.MB.GetValue(), ScaleToWord(r.Next()));
}

TEST(PowerOn, FromTheClockTheRegistersStillRepeat) {
    // No seed is given here, so the memories are not compared.
    Processor a, b;
    a.PowerOn();
    b.PowerOn();
    EXPECT_EQ(a.AC.GetValue(), b.AC.GetValue());
    EXPECT_EQ(a.MB.GetValue(), b.MB.GetValue());
}

// A second power-on of the same machine (torvex-asm --fill random after a first file, say)
// repeats the registers and, for the same seed, the memory.
TEST(PowerOn, AgainOnTheSameMachineRepeatsItself) {
    Processor p, fresh;
    // The first power-on uses up random numbers. The second must start the sequence afresh, or p
    // would differ from a machine switched on once.
    p.PowerOn();
    p.PowerOn(5);
    fresh.PowerOn(5);
    EXPECT_EQ(p.AC.GetValue(), fresh.AC.GetValue());
    EXPECT_EQ(p.PC.GetValue(), fresh.PC.GetValue());
    EXPECT_EQ(p.MA.GetValue(), fresh.MA.GetValue());
    EXPECT_EQ(p.MB.GetValue(), fresh.MB.GetValue());
    EXPECT_EQ(p.memory, fresh.memory);
}

TEST(PowerOn, LeavesFetchLitOpcodeLampsDarkAndNoInstruction) {
    Processor p;
    // Starting from execute makes power-on move the lamp, as a check from the fetch state could
    // pass without it.
    p.SetMajorState(kExecute);
    p.PowerOn(3);
    EXPECT_EQ(p.MajorState, kFetch);
    EXPECT_EQ(p.FetchLED.State(), 1);
    // A lamp gives 0 or 1, so a sum of 0 means that all three are dark.
    EXPECT_EQ(p.DeferLED.State() + p.ExecuteLED.State() + p.RunLED.State(), 0);
    EXPECT_EQ(test::LitOpcodeLamps(p), 0);
    EXPECT_EQ(p.InstructionRegister, 0);
}

TEST(RandomSource, FixedSeedGivesAFixedSequenceInTheUnitInterval) {
    RandomSource a, b;
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        const double x = a.Next();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        ASSERT_EQ(x, b.Next());
        sum += x;
    }
    // The sequence is fixed, so this mean is the same on every run and cannot fail by chance.
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double x;
        int rounded;
    };
    // Ties alternate in direction: 0.5 goes down to 0, 1.5 up to 2 and 2.5 down to 2. Both 253.5
    // and 254.5 end at 254.
    for (const Case c : {Case{0.0, 0}, Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{0.6, 1},
                         Case{2.4999, 2}, Case{253.5, 254}, Case{254.5, 254}}) {
        EXPECT_EQ(RoundHalfEven(c.x), c.rounded) << c.x;
    }
    EXPECT_EQ(ScaleToWord(0.0), 0);
    // Draws stay below 1, and one just under it gives 255, the largest value that fits in a word.
    EXPECT_EQ(ScaleToWord(0.9999999999), 255);
    EXPECT_EQ(ScaleToWord(0.5), 128);  // 127.5 goes to 128
}

}  // namespace
}  // namespace torvex
