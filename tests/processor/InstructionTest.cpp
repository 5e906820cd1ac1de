#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "Machine.h"
#include "isa/InstructionName.h"
#include "isa/Mnemonics.h"
#include "isa/StateNotes.h"

namespace torvex {
namespace {

using test::FinishInstruction;

struct Case {
    const char* label;
    int at;                                  // address of the instruction
    std::vector<std::pair<int, int>> words;  // memory before (the instruction first)
    int ac;
    int ma, mb, acAfter, pc;                 // registers after
    std::vector<std::pair<int, int>> after;  // memory words checked after
    const char* states;                      // state lamps lit on the way, in order
    const char* name;                        // the instruction's name
    const char* note;                        // what the trace says its execute state did
    int runAfter = 1;                        // RUN lamp after (lit before)
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.label;
}

constexpr const char* kAndNote = "MA<-MB, AC<-AC AND M[MA]";
constexpr const char* kTadNote = "MA<-MB, AC<-AC+M[MA]";
constexpr const char* kIszNote = "MA<-MB, MB<-M[MA]+1, M[MA]<-MB";
constexpr const char* kIszSkipNote = "MA<-MB, MB<-M[MA]+1, M[MA]<-MB, MB=0: PC+1";
constexpr const char* kDcaNote = "MA<-MB, MB<-AC, AC<-0, M[MA]<-MB";
constexpr const char* kJmsNote = "MA<-MB, MB<-PC, M[MA]<-MB, PC<-MA+1";
constexpr const char* kJmpNote = "MA<-MB, PC<-MA";
constexpr const char* kIotNote = "no device answers: nothing";

// Addresses and words in decimal, octal in the comments.
const std::vector<Case> kCases = {
    {"AND", 8, {{8, 5}, {5, 12}}, 10, 5, 5, 8, 9, {}, "EF", "AND", kAndNote},
    {"TAD drops the carry",
     32,
     {{32, 35}, {35, 100}},
     200,
     35,
     35,
     44,
     33,
     {},
     "EF",
     "TAD",
     kTadNote},
    {"TAD at the end of page 0 stays on page 0",
     15,
     {{15, 34}, {2, 5}, {18, 99}},
     1,
     2,
     2,
     6,
     16,
     {},
     "EF",
     "TAD",
     kTadNote},
    {"ISZ 255 gives 0 and skips",
     0,
     {{0, 71}, {7, 255}},
     3,
     7,
     0,
     3,
     2,
     {{7, 0}},
     "EF",
     "ISZ",
     kIszSkipNote},
    {"ISZ 254 gives 255, no skip",
     0,
     {{0, 71}, {7, 254}},
     3,
     7,
     255,
     3,
     1,
     {{7, 255}},
     "EF",
     "ISZ",
     kIszNote},
    {"DCA", 16, {{16, 105}, {25, 1}}, 77, 25, 77, 0, 17, {{25, 77}}, "EF", "DCA", kDcaNote},
    {"JMS stores the return address",
     16,
     {{16, 132}},
     9,
     20,
     17,
     9,
     21,
     {{20, 17}},
     "EF",
     "JMS",
     kJmsNote},
    {"JMS to 255 wraps PC to 0",
     240,
     {{240, 143}},
     9,
     255,
     241,
     9,
     0,
     {{255, 241}},
     "EF",
     "JMS",
     kJmsNote},
    {"JMP", 48, {{48, 167}}, 9, 55, 55, 9, 55, {}, "EF", "JMP", kJmpNote},
    {"indirect JMP 270",
     16,
     {{16, 184}, {24, 200}},
     9,
     200,
     200,
     9,
     200,
     {},
     "DEF",
     "JMP I",
     kJmpNote},
    {"indirect TAD 071 at 042",
     34,
     {{34, 57}, {41, 100}, {100, 3}},
     4,
     100,
     100,
     7,
     35,
     {},
     "DEF",
     "TAD I",
     kTadNote},
    {"indirect ISZ",
     0,
     {{0, 81}, {1, 50}, {50, 255}},
     1,
     50,
     0,
     1,
     2,
     {{50, 0}},
     "DEF",
     "ISZ I",
     kIszSkipNote},
    {"indirect DCA",
     0,
     {{0, 113}, {1, 200}},
     66,
     200,
     66,
     0,
     1,
     {{200, 66}},
     "DEF",
     "DCA I",
     kDcaNote},
    {"fetch at 255 wraps PC", 255, {{255, 224}}, 9, 255, 224, 9, 0, {}, "EF", "NOP", "nothing"},

    // Input-output: no device answers, whatever the select code; device 1 and 3 are named with
    // the operand 1, a code without a mnemonic "IOT".
    {"IOT SKF never skips", 40, {{40, 193}}, 0, 40, 193, 0, 41, {}, "EF", "SKF", kIotNote},
    {"IOT KRS", 40, {{40, 194}}, 77, 40, 194, 77, 41, {}, "EF", "KRS", kIotNote},
    {"IOT RKF", 40, {{40, 196}}, 77, 40, 196, 77, 41, {}, "EF", "RKF", kIotNote},
    {"IOT KRB", 40, {{40, 198}}, 77, 40, 198, 77, 41, {}, "EF", "KRB", kIotNote},
    {"IOT KRB 1 on device 1", 40, {{40, 206}}, 77, 40, 206, 77, 41, {}, "EF", "KRB 1", kIotNote},
    {"IOT SDF 321 with bit 4 set", 40, {{40, 209}}, 0, 40, 209, 0, 41, {}, "EF", "SDF", kIotNote},
    {"IOT LDS", 40, {{40, 210}}, 77, 40, 210, 77, 41, {}, "EF", "LDS", kIotNote},
    {"IOT RDF", 40, {{40, 212}}, 77, 40, 212, 77, 41, {}, "EF", "RDF", kIotNote},
    {"IOT LDB", 40, {{40, 214}}, 77, 40, 214, 77, 41, {}, "EF", "LDB", kIotNote},
    {"IOT LDB 1 on device 3", 40, {{40, 222}}, 77, 40, 222, 77, 41, {}, "EF", "LDB 1", kIotNote},
    {"IOT 300 without a mnemonic", 40, {{40, 192}}, 77, 40, 192, 77, 41, {}, "EF", "IOT", kIotNote},
    {"IOT 335 without a mnemonic", 40, {{40, 221}}, 77, 40, 221, 77, 41, {}, "EF", "IOT", kIotNote},

    // Operate, group 1: bit 3 to bit 0, each acting on the result of the one before.
    {"NOP", 60, {{60, 224}}, 77, 60, 224, 77, 61, {}, "EF", "NOP", "nothing"},
    {"CLA", 1, {{1, 232}}, 77, 1, 232, 0, 2, {}, "EF", "CLA", "AC<-0"},
    {"CMA", 1, {{1, 228}}, 5, 1, 228, 250, 2, {}, "EF", "CMA", "AC<-NOT AC"},
    {"IAC wraps", 1, {{1, 225}}, 255, 1, 225, 0, 2, {}, "EF", "IAC", "AC+1"},
    {"CLA,IAC", 1, {{1, 233}}, 77, 1, 233, 1, 2, {}, "EF", "CLA,IAC", "AC<-0, AC+1"},
    {"CLA,CMA", 1, {{1, 236}}, 77, 1, 236, 255, 2, {}, "EF", "CLA,CMA", "AC<-0, AC<-NOT AC"},
    {"CMA,IAC negates", 1, {{1, 229}}, 5, 1, 229, 251, 2, {}, "EF", "CMA,IAC", "AC<-NOT AC, AC+1"},
    {"CMA,RAL,IAC in bit order",
     1,
     {{1, 231}},
     0x81,
     1,
     231,
     253,
     2,
     {},
     "EF",
     "CMA,RAL,IAC",
     "AC<-NOT AC, rotate AC left, AC+1"},
    {"CLA,CMA,RAL,IAC: all of group 1",
     1,
     {{1, 239}},
     77,
     1,
     239,
     0,
     2,
     {},
     "EF",
     "CLA,CMA,RAL,IAC",
     "AC<-0, AC<-NOT AC, rotate AC left, AC+1"},
    {"RAL 128", 1, {{1, 226}}, 128, 1, 226, 1, 2, {}, "EF", "RAL", "rotate AC left"},
    {"RAL 129", 1, {{1, 226}}, 129, 1, 226, 3, 2, {}, "EF", "RAL", "rotate AC left"},

    // Operate, group 2: the tests on AC as it was before RAR, then RAR, HLT and the skip.
    {"group 2 without bits", 60, {{60, 240}}, 0, 60, 240, 0, 61, {}, "EF", "OPR", "nothing"},
    {"RAR 1", 1, {{1, 242}}, 1, 1, 242, 128, 2, {}, "EF", "RAR", "rotate AC right"},
    {"RAR 2", 1, {{1, 242}}, 2, 1, 242, 1, 2, {}, "EF", "RAR", "rotate AC right"},
    {"RAR 3", 1, {{1, 242}}, 3, 1, 242, 129, 2, {}, "EF", "RAR", "rotate AC right"},
    {"RAR 255", 1, {{1, 242}}, 255, 1, 242, 255, 2, {}, "EF", "RAR", "rotate AC right"},
    {"SZA with 0 skips", 1, {{1, 248}}, 0, 1, 248, 0, 3, {}, "EF", "SZA", "test AC=0, skip: PC+1"},
    {"SZA with 1", 1, {{1, 248}}, 1, 1, 248, 1, 2, {}, "EF", "SZA", "test AC=0, no skip"},
    {"SZA,RAR decides before rotating",
     1,
     {{1, 250}},
     1,
     1,
     250,
     128,
     2,
     {},
     "EF",
     "SZA,RAR",
     "test AC=0, rotate AC right, no skip"},
    {"SZA,RAR with 0 skips",
     1,
     {{1, 250}},
     0,
     1,
     250,
     0,
     3,
     {},
     "EF",
     "SZA,RAR",
     "test AC=0, rotate AC right, skip: PC+1"},
    {"SMA with 128 skips",
     1,
     {{1, 244}},
     128,
     1,
     244,
     128,
     3,
     {},
     "EF",
     "SMA",
     "test AC>=200, skip: PC+1"},
    {"SMA with 127", 1, {{1, 244}}, 127, 1, 244, 127, 2, {}, "EF", "SMA", "test AC>=200, no skip"},
    {"SMA,RAR decides before rotating",
     1,
     {{1, 246}},
     1,
     1,
     246,
     128,
     2,
     {},
     "EF",
     "SMA,RAR",
     "test AC>=200, rotate AC right, no skip"},
    // SZA,SMA skips when either test holds: for AC 0 and for AC 200 to 377, not for 1 to 177.
    {"SZA,SMA with 0 skips",
     1,
     {{1, 252}},
     0,
     1,
     252,
     0,
     3,
     {},
     "EF",
     "SZA,SMA",
     "test AC=0 or AC>=200, skip: PC+1"},
    {"SZA,SMA with 1",
     1,
     {{1, 252}},
     1,
     1,
     252,
     1,
     2,
     {},
     "EF",
     "SZA,SMA",
     "test AC=0 or AC>=200, no skip"},
    {"SZA,SMA with 5",
     1,
     {{1, 252}},
     5,
     1,
     252,
     5,
     2,
     {},
     "EF",
     "SZA,SMA",
     "test AC=0 or AC>=200, no skip"},
    {"SZA,SMA with 127",
     1,
     {{1, 252}},
     127,
     1,
     252,
     127,
     2,
     {},
     "EF",
     "SZA,SMA",
     "test AC=0 or AC>=200, no skip"},
    {"SZA,SMA with 128 skips",
     1,
     {{1, 252}},
     128,
     1,
     252,
     128,
     3,
     {},
     "EF",
     "SZA,SMA",
     "test AC=0 or AC>=200, skip: PC+1"},
    {"SZA,SMA with 255 skips",
     1,
     {{1, 252}},
     255,
     1,
     252,
     255,
     3,
     {},
     "EF",
     "SZA,SMA",
     "test AC=0 or AC>=200, skip: PC+1"},
    {"HLT", 1, {{1, 241}}, 5, 1, 241, 5, 2, {}, "EF", "HLT", "RUN off", 0},
    {"SZA,HLT with 0 stops and skips",
     1,
     {{1, 249}},
     0,
     1,
     249,
     0,
     3,
     {},
     "EF",
     "SZA,HLT",
     "test AC=0, RUN off, skip: PC+1",
     0},
    {"SZA,SMA,RAR,HLT: all of group 2, decided before rotating",
     1,
     {{1, 255}},
     128,
     1,
     255,
     64,
     3,
     {},
     "EF",
     "SZA,SMA,RAR,HLT",
     "test AC=0 or AC>=200, rotate AC right, RUN off, skip: PC+1",
     0},
    {"skip at 254 wraps PC to 0",
     254,
     {{254, 248}},
     0,
     254,
     248,
     0,
     0,
     {},
     "EF",
     "SZA",
     "test AC=0, skip: PC+1"},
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
    p.FetchCycle();
    const int fetched = p.PC.GetValue();
    FinishInstruction(p);
    const bool skipped = p.PC.GetValue() == ((fetched + 1) & 0xFF);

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
    // The words the trace and the memory window use for it, beside what it did.
    EXPECT_EQ(InstructionName(p.InstructionRegister), c.name);
    EXPECT_EQ(ExecuteNote(p.InstructionRegister, p.MB.GetValue(), skipped), c.note);
}

INSTANTIATE_TEST_SUITE_P(All, Instruction, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& row) {
                             std::string name;
                             for (const char* s = row.param.label; *s != '\0'; ++s)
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
    EXPECT_EQ(ExecuteNote(p.InstructionRegister, p.MB.GetValue(), false), "AC+1");
}

// Every code the mnemonic table names is in the table above (a memory reference with any
// operand), so each mnemonic is pinned to what its word does.
TEST(Instruction, TheTableHasARowForEveryMnemonicsCode) {
    for (int code = 0; code < kMemorySize; ++code) {
        if (MnemonicName(code).empty())
            continue;
        const int operand = IsMemoryReference(code) ? 0x1F : 0;
        const bool found = std::any_of(kCases.begin(), kCases.end(), [&](const Case& c) {
            return (c.words.front().second & ~operand) == code;
        });
        EXPECT_TRUE(found) << MnemonicName(code);
    }
}

}  // namespace
}  // namespace torvex
