// The direct run against the run clock: random programs on random machines, run both ways
// from the same start, leave the same machine (every register and word, the instruction
// register, the opcode lamps, the last major state and the count of states), the same count of
// instructions, the same halted or not, and the same RUN lamp and timer.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "Machine.h"
#include "RandomProgram.h"
#include "processor/Processor.h"

namespace torvex::test {
namespace {

struct Outcome {
    std::uint64_t instructions = 0;
    bool halted = false;
    MachineState machine;
    int runLamp = 0;
    bool timerEnabled = false;
    int interval = 0;

    bool operator==(const Outcome&) const = default;
};

Outcome After(const ClockedMachine& m, std::uint64_t instructions, bool halted) {
    return {instructions,      halted, m.p.SaveState(), m.p.RunLED.State(), m.timer.Enabled(),
            m.timer.Interval()};
}

// RUN, then the clock's ticks until it switches itself off; once the limit has run, the run
// is stopped before the next fetch. Counted as the run's instructions: the execute states.
Outcome ByTicks(ClockedMachine& m, std::uint64_t limit) {
    std::uint64_t instructions = 0;
    bool halted = false;
    m.p.Start();
    while (!m.p.IsStopped()) {
        const std::int32_t state = m.p.MajorState;
        if (state == kFetch && m.p.IsRunning() && instructions == limit)
            m.p.StopRun();
        const bool performs = state != kFetch || m.p.IsRunning();
        m.p.Timer2_Timer();
        if (performs && state == kExecute) {
            ++instructions;
            halted = !m.p.IsRunning();
        }
    }
    return After(m, instructions, halted);
}

Outcome Direct(ClockedMachine& m, std::uint64_t limit) {
    EXPECT_TRUE(m.p.CanRunDirect());
    const DirectRun run = m.p.RunDirect(limit);
    return After(m, run.instructions, run.halted);
}

// What the words of a program are made of, on top of words drawn at random.
enum class Words {
    kAny,          // as drawn: HLT comes soon in most runs
    kNoHalt,       // no HLT bit in any group-2 word: most runs reach the limit
    kIndirect,     // every memory reference indirect, through pointers anywhere
    kOperate,      // mostly operate words: every micro-operation, skips, rotates
    kIncrementing  // mostly ISZ, DCA and JMS on words near the program, and no HLT
};

int Shape(Words words, int word, std::mt19937& random) {
    const int opcode = word >> 5;
    switch (words) {
        case Words::kAny:
            return word;
        case Words::kNoHalt:
            return opcode == 7 && (word & 020) != 0 ? word & ~1 : word;
        case Words::kIndirect:
            return opcode <= 5 ? word | 020 : word;
        case Words::kOperate:
            return random() % 4 != 0 ? 0340 | (word & 037) : word;
        case Words::kIncrementing: {
            constexpr int kOpcodes[] = {2, 3, 4, 2, 1, 5};
            const int mix = kOpcodes[random() % 6] << 5 | (word & 037);
            return (mix & 0361) == 0361 ? mix & ~1 : mix;
        }
    }
    return word;
}

struct Mix {
    const char* name;
    Words words;
    std::uint32_t seed;
    int runs;
};

// clang-format off
constexpr Mix kMixes[] = {
    {"any words",           Words::kAny,          1, 900},
    {"no HLT",              Words::kNoHalt,       2, 500},
    {"indirect references", Words::kIndirect,     3, 700},
    {"operate words",       Words::kOperate,      4, 700},
    {"ISZ, DCA and JMS",    Words::kIncrementing, 5, 500},
};
// clang-format on

// The limits a run is given: none at all, one instruction, a few, and enough for long loops.
std::uint64_t DrawLimit(std::mt19937& random) {
    switch (random() % 6) {
        case 0:
            return random() % 3;
        case 1:
            return random() % 40;
        case 2:
            return 300;
        default:
            return 1 + random() % 2000;
    }
}

TEST(DirectRun, LeavesTheMachineAsTheRunClockDoes) {
    int halts = 0, limits = 0, empty = 0;
    for (const Mix& mix : kMixes) {
        std::mt19937 random(mix.seed);
        for (int run = 0; run < mix.runs; ++run) {
            SCOPED_TRACE(std::string(mix.name) + ", run " + std::to_string(run));
            const RandomProgram program = DrawProgram(random);
            // The start: every register, the instruction register, the opcode lamps and the
            // last state as a machine may hold them, in the fetch state, at FAST or SLOW.
            MachineState start;
            for (int address = 0; address < kMemorySize; ++address)
                start.memory[static_cast<std::size_t>(address)] = static_cast<Word>(
                    Shape(mix.words, program.words[static_cast<std::size_t>(address)], random));
            start.pc = static_cast<std::uint8_t>(program.start);
            start.ma = static_cast<std::uint8_t>(random());
            start.mb = static_cast<std::uint8_t>(random());
            start.ac = static_cast<std::uint8_t>(random());
            start.instruction = static_cast<std::uint8_t>(random());
            start.opcodeLamps = static_cast<std::uint8_t>(1u << (start.instruction >> 5));
            start.lastStep = {kExecute,          static_cast<int>(random() % 256),
                              start.instruction, static_cast<int>(random() % 256),
                              random() % 2 == 0, random() % 100000};
            const std::int16_t fast = random() % 4 == 0 ? 0 : 1;
            const std::uint64_t limit = DrawLimit(random);

            const bool timerOn = random() % 2 == 0;  // a run may begin while it still ticks
            ClockedMachine ticked, direct;
            for (ClockedMachine* m : {&ticked, &direct}) {
                m->p.LoadState(start);
                m->fast.Set(fast);
                m->timer.SetEnabled(timerOn);
            }
            const Outcome expected = ByTicks(ticked, limit);
            const Outcome got = Direct(direct, limit);
            ASSERT_EQ(got.machine.memory, expected.machine.memory);
            EXPECT_EQ(got.machine.pc, expected.machine.pc);
            EXPECT_EQ(got.machine.ma, expected.machine.ma);
            EXPECT_EQ(got.machine.mb, expected.machine.mb);
            EXPECT_EQ(got.machine.ac, expected.machine.ac);
            EXPECT_EQ(got.machine.instruction, expected.machine.instruction);
            EXPECT_EQ(got.machine.opcodeLamps, expected.machine.opcodeLamps);
            EXPECT_EQ(got.machine.majorState, expected.machine.majorState);
            EXPECT_EQ(got.machine.lastStep, expected.machine.lastStep);
            EXPECT_EQ(got.instructions, expected.instructions);
            EXPECT_EQ(got.halted, expected.halted);
            ASSERT_EQ(got, expected) << "RUN lamp, timer or its interval";
            // RUN again from there goes on alike: the run left nothing behind that differs.
            const std::uint64_t more = random() % 50;
            ASSERT_EQ(Direct(direct, more), ByTicks(ticked, more));
            halts += expected.halted ? 1 : 0;
            limits += !expected.halted && expected.instructions > 0 ? 1 : 0;
            empty += expected.instructions == 0 ? 1 : 0;
        }
    }
    // The table has every ending in it, many times over.
    EXPECT_GT(halts, 500);
    EXPECT_GT(limits, 500);
    EXPECT_GT(empty, 20);
}

// Where the run clock would consult something the direct run does not, it is not offered.
TEST(DirectRun, IsOfferedOnlyWhereNothingButTheRunClockWouldAct) {
    struct Row {
        const char* what;
        void (*set)(ClockedMachine& m, History& history);
    };
    const Row rows[] = {
        {"SINGLE", [](ClockedMachine& m, History&) { m.singleCont.Set(0); }},
        {"HALT held", [](ClockedMachine& m, History&) { m.halt.Set(1); }},
        {"a breakpoint", [](ClockedMachine& m, History&) { m.p.breakpoints.Set(7, true); }},
        {"Run to Here's address",
         [](ClockedMachine& m, History&) { m.p.breakpoints.SetOneShot(7); }},
        {"a history", [](ClockedMachine& m, History& h) { m.p.AttachHistory(&h); }},
        {"an instruction under way", [](ClockedMachine& m, History&) { m.p.FetchCycle(); }},
    };
    for (const Row& row : rows) {
        ClockedMachine m;
        History history;
        EXPECT_TRUE(m.p.CanRunDirect()) << row.what;
        row.set(m, history);
        EXPECT_FALSE(m.p.CanRunDirect()) << row.what;
    }
}

}  // namespace
}  // namespace torvex::test
