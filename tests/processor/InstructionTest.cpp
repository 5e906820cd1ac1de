#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "Machine.h"

namespace torvex {
namespace {

using test::RunInstruction;

struct Case {
    const char* name;
    int at;                                  // address of the instruction
    std::vector<std::pair<int, int>> words;  // memory before (the instruction included)
    int ac;
    int ma, mb, acAfter, pc;                 // registers after
    std::vector<std::pair<int, int>> after;  // memory words checked after
    const char* states;                      // state lamps lit on the way, in order
    int runAfter = 1;                        // RUN lamp after (lit before)
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Addresses and words in decimal, octal in the comments.
const std::vector<Case> kCases = {
    {"AND", 8, {{8, 5}, {5, 12}}, 10, 5, 5, 8, 9, {}, "EF"},
    {"TAD drops the carry", 32, {{32, 35}, {35, 100}}, 200, 35, 35, 44, 33, {}, "EF"},
    {"TAD at the end of page 0 stays on page 0",
     15,
     {{15, 34}, {2, 5}, {18, 99}},
     1,
     2,
     2,
     6,
     16,
     {},
     "EF"},
    {"ISZ 255 gives 0 and skips", 0, {{0, 71}, {7, 255}}, 3, 7, 0, 3, 2, {{7, 0}}, "EF"},
    {"ISZ 254 gives 255, no skip", 0, {{0, 71}, {7, 254}}, 3, 7, 255, 3, 1, {{7, 255}}, "EF"},
    {"DCA", 16, {{16, 105}, {25, 1}}, 77, 25, 77, 0, 17, {{25, 77}}, "EF"},
    {"JMS stores the return address", 16, {{16, 132}}, 9, 20, 17, 9, 21, {{20, 17}}, "EF"},
    {"JMS to 255 wraps PC to 0", 240, {{240, 143}}, 9, 255, 241, 9, 0, {{255, 241}}, "EF"},
    {"JMP", 48, {{48, 167}}, 9, 55, 55, 9, 55, {}, "EF"},
    {"indirect JMP 270", 16, {{16, 184}, {24, 200}}, 9, 200, 200, 9, 200, {}, "DEF"},
    {"indirect TAD 071 at 042", 34, {{34, 57}, {41, 100}, {100, 3}}, 4, 100, 100, 7, 35, {}, "DEF"},
    {"indirect ISZ", 0, {{0, 81}, {1, 50}, {50, 255}}, 1, 50, 0, 1, 2, {{50, 0}}, "DEF"},
    {"indirect DCA", 0, {{0, 113}, {1, 200}}, 66, 200, 66, 0, 1, {{200, 66}}, "DEF"},
    {"fetch at 255 wraps PC", 255, {{255, 224}}, 9, 255, 224, 9, 0, {}, "EF"},
    {"IOT SDF 321 with bit 4 set", 40, {{40, 209}}, 0, 40, 209, 0, 41, {}, "EF"},
    {"IOT SKF never skips", 40, {{40, 193}}, 0, 40, 193, 0, 41, {}, "EF"},
    {"NOP", 60, {{60, 224}}, 77, 60, 224, 77, 61, {}, "EF"},
    {"group 2 without bits", 60, {{60, 240}}, 0, 60, 240, 0, 61, {}, "EF"},
    {"CLA", 1, {{1, 232}}, 77, 1, 232, 0, 2, {}, "EF"},
    {"CMA", 1, {{1, 228}}, 5, 1, 228, 250, 2, {}, "EF"},
    {"IAC wraps", 1, {{1, 225}}, 255, 1, 225, 0, 2, {}, "EF"},
    {"CLA,IAC", 1, {{1, 233}}, 77, 1, 233, 1, 2, {}, "EF"},
    {"CLA,CMA", 1, {{1, 236}}, 77, 1, 236, 255, 2, {}, "EF"},
    {"CMA,IAC negates", 1, {{1, 229}}, 5, 1, 229, 251, 2, {}, "EF"},
    {"CMA,RAL,IAC in bit order", 1, {{1, 231}}, 0x81, 1, 231, 253, 2, {}, "EF"},
    {"RAL 128", 1, {{1, 226}}, 128, 1, 226, 1, 2, {}, "EF"},
    {"RAL 129", 1, {{1, 226}}, 129, 1, 226, 3, 2, {}, "EF"},
    {"RAR 1", 1, {{1, 242}}, 1, 1, 242, 128, 2, {}, "EF"},
    {"RAR 2", 1, {{1, 242}}, 2, 1, 242, 1, 2, {}, "EF"},
    {"RAR 3", 1, {{1, 242}}, 3, 1, 242, 129, 2, {}, "EF"},
    {"RAR 255", 1, {{1, 242}}, 255, 1, 242, 255, 2, {}, "EF"},
    {"SZA with 0 skips", 1, {{1, 248}}, 0, 1, 248, 0, 3, {}, "EF"},
    {"SZA with 1", 1, {{1, 248}}, 1, 1, 248, 1, 2, {}, "EF"},
    {"SZA,RAR decides before rotating", 1, {{1, 250}}, 1, 1, 250, 128, 2, {}, "EF"},
    {"SZA,RAR with 0 skips", 1, {{1, 250}}, 0, 1, 250, 0, 3, {}, "EF"},
    {"SMA with 128 skips", 1, {{1, 244}}, 128, 1, 244, 128, 3, {}, "EF"},
    {"SMA with 127", 1, {{1, 244}}, 127, 1, 244, 127, 2, {}, "EF"},
    {"SMA,RAR decides before rotating", 1, {{1, 246}}, 1, 1, 246, 128, 2, {}, "EF"},
    {"SZA,SMA with 0 skips", 1, {{1, 252}}, 0, 1, 252, 0, 3, {}, "EF"},
    {"SZA,SMA with 128 skips", 1, {{1, 252}}, 128, 1, 252, 128, 3, {}, "EF"},
    {"SZA,SMA with 5", 1, {{1, 252}}, 5, 1, 252, 5, 2, {}, "EF"},
    {"HLT", 1, {{1, 241}}, 5, 1, 241, 5, 2, {}, "EF", 0},
    {"SZA,HLT with 0 stops and skips", 1, {{1, 249}}, 0, 1, 249, 0, 3, {}, "EF", 0},
    {"skip at 254 wraps PC to 0", 254, {{254, 248}}, 0, 254, 248, 0, 0, {}, "EF"},
};

class Instruction : public ::testing::TestWithParam<Case> {};

TEST_P(Instruction, LeavesRegistersAndMemoryAsTheTableSays) {
    const Case& c = GetParam();
    Processor p;
    for (auto [address, word] : c.words)
        p.memory.Store(address, word);
    p.PC.SetValue(c.at);
    p.AC.SetValue(c.ac);
    p.Start();
    test::StateRecorder recorder(p);
    RunInstruction(p);

    EXPECT_EQ(p.MA.GetValue(), c.ma);
    EXPECT_EQ(p.MB.GetValue(), c.mb);
    EXPECT_EQ(p.AC.GetValue(), c.acAfter);
    EXPECT_EQ(p.PC.GetValue(), c.pc);
    for (auto [address, word] : c.after)
        EXPECT_EQ(p.memory[static_cast<std::size_t>(address)], word) << "word " << address;
    EXPECT_EQ(recorder.states, c.states);
    EXPECT_EQ(p.MajorState, kFetch);
    EXPECT_EQ(p.RunLED.State(), c.runAfter);
    EXPECT_EQ(p.InstructionRegister, c.words.front().second);
}

INSTANTIATE_TEST_SUITE_P(All, Instruction, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& row) {
                             std::string name;
                             for (const char* s = row.param.name; *s != '\0'; ++s)
                                 name += std::isalnum(static_cast<unsigned char>(*s)) ? *s : '_';
                             return name;
                         });

TEST(Instruction, OpcodeComesFromTheInstructionRegisterAndOperandsFromMB) {
    // A switch handler may change MB between fetch and execute (EXAM does).
    Processor p;
    p.memory.Store(10, 32 + 3);  // TAD 3 on page 0
    p.memory.Store(3, 1);
    p.memory.Store(7, 40);
    p.PC.SetValue(10);
    p.AC.SetValue(2);
    p.FetchCycle();
    p.MB.SetValue(7);
    p.ExecuteCycle();
    EXPECT_EQ(p.MA.GetValue(), 7);
    EXPECT_EQ(p.AC.GetValue(), 42);

    // An operate instruction takes its micro-operation bits from MB.
    p.memory.Store(20, 232);  // CLA
    p.PC.SetValue(20);
    p.FetchCycle();
    p.MB.SetValue(225);  // IAC
    p.ExecuteCycle();
    EXPECT_EQ(p.AC.GetValue(), 43);
}

}  // namespace
}  // namespace torvex
