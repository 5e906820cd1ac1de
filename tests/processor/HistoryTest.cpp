// Stepping back through the history: every major state and every change from outside a run is
// undone exactly, lamps and all, in the order it happened.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Machine.h"
#include "assembler/Assembler.h"
#include "processor/HistoryText.h"

namespace torvex {
namespace {

// Everything a view can show of the machine, the RUN lamp aside (stepping back leaves the
// machine stopped).
struct Picture {
    explicit Picture(const Processor& p)
        : pc(p.PC.GetValue()),
          ma(p.MA.GetValue()),
          mb(p.MB.GetValue()),
          ac(p.AC.GetValue()),
          instruction(p.InstructionRegister),
          state(p.MajorState),
          stepState(p.LastStep().state),
          stepAddress(p.LastStep().address),
          stepInstruction(p.LastStep().instruction),
          stepBits(p.LastStep().operateBits),
          skipped(p.LastStep().skipped),
          stepNumber(p.LastStep().number),
          note(StepLine(p.LastStep())),
          memory(p.memory) {
        for (std::size_t i = 0; i < 8; ++i)
            opcodeLamps[i] = p.OpcodeLED[i].State();
        stateLamps = {p.FetchLED.State(), p.DeferLED.State(), p.ExecuteLED.State()};
    }
    bool operator==(const Picture&) const = default;

    int pc, ma, mb, ac, instruction, state;
    int stepState, stepAddress, stepInstruction, stepBits;
    bool skipped;
    std::uint64_t stepNumber;
    std::string note;
    std::array<int, 8> opcodeLamps{};
    std::array<int, 3> stateLamps{};
    Memory memory;
};

std::ostream& operator<<(std::ostream& out, const Picture& p) {
    return out << "PC " << p.pc << " MA " << p.ma << " MB " << p.mb << " AC " << p.ac << " IR "
               << p.instruction << " state " << p.state << " [" << p.note << "]";
}

class HistoryFixture : public ::testing::Test, protected test::ClockedMachine {
protected:
    HistoryFixture() { p.AttachHistory(&history); }
    // Ticks until the clock has switched itself off.
    void TickUntilStopped() {
        while (!p.IsStopped())
            p.Timer2_Timer();
    }

    // Small stretches between points, so that runs cross many of them.
    History history{100000, 16};
};

struct RandomRun {
    std::uint32_t seed;
    int changes;     // ticks and changes from outside, all told
    int outsideOne;  // about one change in this many comes from outside a run
};

// clang-format off
constexpr RandomRun kRandomRuns[] = {
    {1, 400, 1000000},  // major states only
    {2, 400, 7},
    {3, 1500, 20},
    {4, 3000, 3},
    {5, 800, 50},
    {6, 2000, 11},
};
// clang-format on

class RandomRuns : public HistoryFixture, public ::testing::WithParamInterface<RandomRun> {};

// Random memory is a random program: every opcode, indirect words, skips and HLTs. Each change
// is stepped back in turn, and each time the machine shows exactly what it showed before it.
TEST_P(RandomRuns, SteppingBackRestoresEveryEarlierPictureExactly) {
    const RandomRun run = GetParam();
    std::mt19937 random(run.seed);
    auto below = [&random](int n) {
        return static_cast<int>(random() % static_cast<std::uint32_t>(n));
    };
    p.PowerOn(run.seed);
    Assembler assembler(p.memory);
    std::vector<Picture> pictures{Picture(p)};
    for (int i = 0; i < run.changes; ++i) {
        if (below(run.outsideOne) == 0) {
            switch (below(6)) {
                case 0:
                    p.Deposit(below(256));
                    break;
                case 1:
                    p.Examine();
                    break;
                case 2:
                    p.LoadAddress(below(256));
                    break;
                case 3:
                    p.EditWord(below(256), below(256));
                    break;
                default: {
                    // An Open: a few words, a forward reference completed later.
                    p.RememberLoad("t.asm", below(2) == 0);
                    assembler.AssembleLine("A, TAD B");
                    assembler.AssembleLine("JMP A");
                    assembler.AssembleLine("B, " + std::to_string(below(8)));
                    break;
                }
            }
        } else {
            if (!p.IsRunning())
                p.Start();
            p.Timer2_Timer();
            if (p.IsStopped())
                continue;  // a stop tick changes nothing that is recorded
        }
        pictures.emplace_back(p);
    }
    // The instruction under way finishes: its states are history too.
    p.StopRun();
    while (p.MajorState != kFetch) {
        p.Timer2_Timer();
        pictures.emplace_back(p);
    }
    TickUntilStopped();

    ASSERT_EQ(history.MajorStates() + history.OtherChanges() + 1, pictures.size());
    for (std::size_t back = pictures.size() - 1; back > 0; --back) {
        ASSERT_TRUE(p.StepBack()) << back;
        ASSERT_EQ(Picture(p), pictures[back - 1]) << "after undoing change " << back;
        EXPECT_EQ(p.RunLED.State(), 0);
    }
    EXPECT_FALSE(p.StepBack());  // nothing older
    EXPECT_EQ(history.MajorStates() + history.OtherChanges(), 0u);
}

INSTANTIATE_TEST_SUITE_P(History, RandomRuns, ::testing::ValuesIn(kRandomRuns),
                         [](const auto& row) { return "seed" + std::to_string(row.param.seed); });

TEST_F(HistoryFixture, RunGoesOnFromAnEarlierStateAndTheUndoneFutureIsGone) {
    p.memory = {};
    test::Load(p, {{0, 0341}, {1, 0341}, {2, 0361}, {3, 0341}, {4, 0361}});  // IAC IAC HLT IAC HLT
    p.PC.SetValue(0);
    p.AC.SetValue(0);
    p.Start();
    TickUntilStopped();
    EXPECT_EQ(p.AC.GetValue(), 2);
    EXPECT_EQ(history.MajorStates(), 6u);

    ASSERT_TRUE(p.StepBackInstruction());  // to the fetch of the HLT
    EXPECT_EQ(p.PC.GetValue(), 2);
    EXPECT_EQ(p.MajorState, kFetch);
    ASSERT_TRUE(p.StepBack());  // into the execute of the second IAC, before it
    EXPECT_EQ(p.MajorState, kExecute);
    EXPECT_EQ(p.ExecuteLED.State(), 1);
    EXPECT_EQ(p.AC.GetValue(), 1);
    EXPECT_EQ(history.MajorStates(), 3u);

    p.Start();  // performs that execute, then HLT stops the run
    TickUntilStopped();
    EXPECT_EQ(p.AC.GetValue(), 2);
    EXPECT_EQ(p.PC.GetValue(), 3);
    EXPECT_EQ(history.MajorStates(), 6u);
}

TEST_F(HistoryFixture, StepBackDoesNothingWhileRunningOrStopping) {
    p.memory = {};
    p.PC.SetValue(0);
    p.Start();
    p.Timer2_Timer();
    const Picture running(p);
    // CanStepBack is what the Debug menu and the page are enabled by: it agrees throughout.
    EXPECT_FALSE(p.CanStepBack());
    EXPECT_FALSE(p.StepBack());
    EXPECT_FALSE(p.StepBackInstruction());
    p.StopRun();  // stopping: the instruction still has its execute to come
    EXPECT_FALSE(p.CanStepBack());
    EXPECT_FALSE(p.StepBack());
    EXPECT_EQ(Picture(p), running);
    p.Timer2_Timer();
    p.Timer2_Timer();
    EXPECT_TRUE(p.IsStopped());
    EXPECT_TRUE(p.CanStepBack());
    EXPECT_TRUE(p.StepBack());
    p.AttachHistory(nullptr);
    EXPECT_FALSE(p.CanStepBack());
    EXPECT_FALSE(p.StepBack());
}

TEST_F(HistoryFixture, StepBackInstructionTakesAChangeFromOutsideOnItsOwn) {
    p.memory = {};
    test::Load(p, {{0, 0341}, {1, 0341}});
    p.PC.SetValue(0);
    singleCont.Set(0);
    p.Start();  // one instruction
    TickUntilStopped();
    p.Deposit(0350);  // at 001
    ASSERT_TRUE(p.StepBackInstruction());
    EXPECT_EQ(p.memory[1], 0341);
    EXPECT_EQ(p.PC.GetValue(), 1);
    EXPECT_EQ(p.MajorState, kFetch);
    ASSERT_TRUE(p.StepBackInstruction());
    EXPECT_EQ(p.PC.GetValue(), 0);
    EXPECT_FALSE(p.StepBack());

    // Between the fetch and the execute too, a DEP is a step of its own.
    p.Start();
    TickUntilStopped();
    ASSERT_TRUE(p.StepBack());  // before the execute of IAC
    p.Deposit(0);               // at PC, 001
    ASSERT_TRUE(p.StepBackInstruction());
    EXPECT_EQ(p.MajorState, kExecute);
    EXPECT_EQ(p.memory[1], 0341);
    ASSERT_TRUE(p.StepBackInstruction());
    EXPECT_EQ(p.MajorState, kFetch);
    EXPECT_EQ(p.PC.GetValue(), 0);
}

TEST(HistoryRing, WhenFullTheOldestGoFirstLoadsWithThem) {
    Processor p;
    History history(10, 4);  // ten states back, a point every four
    p.AttachHistory(&history);
    p.memory = {};
    p.PC.SetValue(0);
    Assembler assembler(p.memory);
    std::vector<Picture> pictures{Picture(p)};
    p.Start();
    for (int i = 0; i < 40; ++i) {
        if (i % 7 == 3) {
            p.RememberLoad("n.asm", false);
            assembler.AssembleLine("IAC");
        } else {
            p.Timer2_Timer();
        }
        pictures.emplace_back(p);
    }
    p.StopRun();
    p.Timer2_Timer();  // IAC, JMP 0 and the like end in the fetch state: the stop tick
    ASSERT_TRUE(p.IsStopped());
    EXPECT_GE(history.MajorStates(), 10u);
    EXPECT_LT(history.MajorStates(), 10u + 4u);
    std::size_t back = 0;
    while (p.StepBack()) {
        ++back;
        ASSERT_EQ(Picture(p), pictures[pictures.size() - 1 - back]) << back;
    }
    EXPECT_GE(back, 10u);
    EXPECT_LT(back, 20u);
}

// What the reach says is what stepping back can undo, each step one major state or one change
// from outside, however the bounds cut the history: above all when the points are at their cap
// and a change waits for its own.
TEST(HistoryRing, TheReachShownIsTheReachThereIs) {
    struct Row {
        const char* name;
        std::size_t maxSegments;
        int changes;  // from outside
        int ticks;    // major states after each change
    };
    const Row rows[] = {
        {"changes only, at the full cap", History::kMaxSegments, 65'536, 0},
        {"changes only, a small cap", 4, 10, 0},
        {"states between the changes, a small cap", 4, 10, 3},
        {"states between the changes, two points", 2, 5, 2},
        {"under the cap", 64, 10, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::ClockedMachine machine;
        Processor& p = machine.p;
        History history(History::kMaxStates, 16, row.maxSegments);
        p.AttachHistory(&history);
        machine.Program({{0, 0341}, {1, 0240}});  // IAC, JMP 0
        const auto settle = [&p] {
            while (!p.IsStopped())
                p.Timer2_Timer();
        };
        settle();
        // Each change the last thing done, so that it waits for its point.
        for (int i = 0; i < row.changes; ++i) {
            if (row.ticks > 0) {
                p.Start();
                for (int tick = 0; tick < row.ticks; ++tick)
                    p.Timer2_Timer();
                p.StopRun();
                settle();
            }
            p.EditWord(0100 + i % 0100, i & 0377);
        }
        const std::string shown = HistoryReach(history);
        const std::size_t reach = history.MajorStates() + history.OtherChanges();
        std::size_t back = 0;
        while (p.StepBack())
            ++back;
        EXPECT_EQ(back, reach) << shown;
    }
}

TEST_F(HistoryFixture, LinesReadAsTheTraceWithChangesFromOutsideAmongThem) {
    p.memory = {};
    test::Load(p, {{0, 0350}, {1, 064}, {4, 7}});  // CLA, TAD I 4
    p.LoadAddress(0);
    singleCont.Set(0);
    p.Start();
    TickUntilStopped();
    p.Deposit(0350);  // at 001
    p.LoadAddress(1);
    p.EditWord(1, 064);
    p.Examine();
    p.RememberLoad("sum.asm", true);
    p.LoadAddress(1);
    p.Start();
    TickUntilStopped();
    const std::vector<std::string> expected = {
        "LOAD ADDR: PC<-000",
        "FETCH 000: MA<-PC, PC+1, MB<-M[MA]",
        "EXECUTE 000: AC<-0",
        "DEP 001: M[001]<-350",
        "LOAD ADDR: PC<-001",
        "EDIT 001: M[001]<-064",
        "EXAM 001: MB<-M[001]",
        "RELOAD sum.asm",
        "LOAD ADDR: PC<-001",
        "FETCH 001: MA<-PC, PC+1, MB<-M[MA], MB<-page+offset, indirect",
        "DEFER 001: MA<-MB, MB<-M[MA]",
        "EXECUTE 001: MA<-MB, AC<-AC+M[MA]",
    };
    EXPECT_EQ(HistoryLines(p, 100), expected);
    EXPECT_EQ(HistoryLines(p, 2), std::vector<std::string>(expected.end() - 2, expected.end()));
    EXPECT_EQ(HistoryReach(history), "Back 5 major states, 7 other changes");
}

}  // namespace
}  // namespace torvex
