/*
 * Runs single instructions on a fresh Processor and checks the complete result of each against one
 * table of octal rows. For each row the test loads the words, sets PC and AC, starts the run,
 * performs one instruction and compares registers, lamps, memory and the text that describes it. A
 * second test steps fetch and execute by hand, changing MB between them to show which register
 * each part of an instruction is read from. The last test walks the codes and requires a row for
 * each one that has a mnemonic, so a new mnemonic also needs a new row.
 */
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
#include "processor/MajorStep.h"

namespace torvex {
namespace {

using test::RunInstruction;

// One row of the table. Rows are filled by position and hold several ints in succession, so two
// values in the wrong order still compile; keep the order of the members and the rows together.
struct Case {
    const char* label;
    // The page of a memory reference is that of this address, not of PC after the fetch. At 017
    // the word 042 means address 2, though PC is already 020; that row also puts 0143 at 022, so
    // the wrong page would leave AC at 0144 instead of 6.
    int at;                                  // address of the instruction
    // The instruction has to come first: the check of the instruction register and the search for
    // mnemonics both read the front entry. For an indirect reference the pointer and its target
    // follow: 071 at 042 has offset 011 on the page at 040, so the pointer is at 051, and the 0144
    // there is the address of the operand 3.
    std::vector<std::pair<int, int>> words;  // memory before (the instruction first)
    int ac;
    // What MB is left with depends on the instruction: the effective address after AND, TAD and
    // JMP, the word written after ISZ, DCA and JMS, and the instruction itself after IOT and
    // operate words.
    int ma, mb, acAfter, pc;                 // registers after
    // Empty where the instruction writes no memory; the ISZ, DCA and JMS rows name the word they
    // write.
    std::vector<std::pair<int, int>> after;  // memory words checked after
    // The fetch that the run begins in is not in the string, but the return to fetch at the end
    // is: "EF" for a direct instruction, "DEF" when a defer state comes first to follow the
    // pointer.
    const char* states;                      // state lamps lit on the way, in order
    const char* name;                        // the instruction's name
    const char* note;                        // what the trace says its execute state did
    // Left out of most rows, which then expect the run to go on; the rows with the HLT bit give 0.
    int runAfter = 1;                        // RUN lamp after (lit before)
};

// GoogleTest finds this by argument-dependent lookup, so it stays in the namespace of Case.
// Without it a failing row would be printed as raw bytes instead of its label.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.label;
}

constexpr const char* kAndNote = "MA<-MB, AC<-AC AND M[MA]";
// The sum keeps eight bits and the carry goes nowhere: 0310 + 0144 is 0454, which leaves 054 in
// AC.
constexpr const char* kTadNote = "MA<-MB, AC<-AC+M[MA]";
constexpr const char* kIszNote = "MA<-MB, MB<-M[MA]+1, M[MA]<-MB";
// The test is on the word after it has wrapped to eight bits: 0377 becomes 0 and skips, so PC goes
// from 0 to 2, while 0376 becomes 0377 and PC is just 1.
constexpr const char* kIszSkipNote = "MA<-MB, MB<-M[MA]+1, M[MA]<-MB, MB=0: PC+1";
// AC is copied to MB before it is cleared, so the old value is what reaches memory: with 0115 in
// AC, word 031 receives 0115 and AC ends at 0.
constexpr const char* kDcaNote = "MA<-MB, MB<-AC, AC<-0, M[MA]<-MB";
// PC is already past the JMS when it is stored, and it is stored before it is replaced. From 020
// to 024, word 024 receives 021 and the run goes on at 025; with the target 0377 the address after
// it wraps to 0.
constexpr const char* kJmsNote = "MA<-MB, MB<-PC, M[MA]<-MB, PC<-MA+1";
constexpr const char* kJmpNote = "MA<-MB, PC<-MA";
constexpr const char* kIotNote = "no device answers: nothing";

// Addresses, words and registers in octal, as the panel's lamps and the listings show them.
const std::vector<Case> kCases = {
    {"AND", 010, {{010, 5}, {5, 014}}, 012, 5, 5, 010, 011, {}, "EF", "AND", kAndNote},
    {"TAD drops the carry",
     040,
     {{040, 043}, {043, 0144}},
     0310,
     043,
     043,
     054,
     041,
     {},
     "EF",
     "TAD",
     kTadNote},
    {"TAD at the end of page 0 stays on page 0",
     017,
     {{017, 042}, {2, 5}, {022, 0143}},
     1,
     2,
     2,
     6,
     020,
     {},
     "EF",
     "TAD",
     kTadNote},
    {"ISZ 377 gives 0 and skips",
     0,
     {{0, 0107}, {7, 0377}},
     3,
     7,
     0,
     3,
     2,
     {{7, 0}},
     "EF",
     "ISZ",
     kIszSkipNote},
    {"ISZ 376 gives 377, no skip",
     0,
     {{0, 0107}, {7, 0376}},
     3,
     7,
     0377,
     3,
     1,
     {{7, 0377}},
     "EF",
     "ISZ",
     kIszNote},
    {"DCA",
     020,
     {{020, 0151}, {031, 1}},
     0115,
     031,
     0115,
     0,
     021,
     {{031, 0115}},
     "EF",
     "DCA",
     kDcaNote},
    {"JMS stores the return address",
     020,
     {{020, 0204}},
     011,
     024,
     021,
     011,
     025,
     {{024, 021}},
     "EF",
     "JMS",
     kJmsNote},
    {"JMS to 377 wraps PC to 0",
     0360,
     {{0360, 0217}},
     011,
     0377,
     0361,
     011,
     0,
     {{0377, 0361}},
     "EF",
     "JMS",
     kJmsNote},
    {"JMP", 060, {{060, 0247}}, 011, 067, 067, 011, 067, {}, "EF", "JMP", kJmpNote},
    {"indirect JMP 270",
     020,
     {{020, 0270}, {030, 0310}},
     011,
     0310,
     0310,
     011,
     0310,
     {},
     "DEF",
     "JMP I",
     kJmpNote},
    {"indirect TAD 071 at 042",
     042,
     {{042, 071}, {051, 0144}, {0144, 3}},
     4,
     0144,
     0144,
     7,
     043,
     {},
     "DEF",
     "TAD I",
     kTadNote},
    {"indirect ISZ",
     0,
     {{0, 0121}, {1, 062}, {062, 0377}},
     1,
     062,
     0,
     1,
     2,
     {{062, 0}},
     "DEF",
     "ISZ I",
     kIszSkipNote},
    {"indirect DCA",
     0,
     {{0, 0161}, {1, 0310}},
     0102,
     0310,
     0102,
     0,
     1,
     {{0310, 0102}},
     "DEF",
     "DCA I",
     kDcaNote},
    {"fetch at 377 wraps PC",
     0377,
     {{0377, 0340}},
     011,
     0377,
     0340,
     011,
     0,
     {},
     "EF",
     "NOP",
     "nothing"},

    // Input-output: no device answers, whatever the select code; device 1 and 3 are named with
    // the operand 1, a code without a mnemonic "IOT".
    {"IOT SKF never skips", 050, {{050, 0301}}, 0, 050, 0301, 0, 051, {}, "EF", "SKF", kIotNote},
    {"IOT KRS", 050, {{050, 0302}}, 0115, 050, 0302, 0115, 051, {}, "EF", "KRS", kIotNote},
    {"IOT RKF", 050, {{050, 0304}}, 0115, 050, 0304, 0115, 051, {}, "EF", "RKF", kIotNote},
    {"IOT KRB", 050, {{050, 0306}}, 0115, 050, 0306, 0115, 051, {}, "EF", "KRB", kIotNote},
    {"IOT KRB 1 on device 1",
     050,
     {{050, 0316}},
     0115,
     050,
     0316,
     0115,
     051,
     {},
     "EF",
     "KRB 1",
     kIotNote},
    {"IOT SDF 321 with bit 4 set",
     050,
     {{050, 0321}},
     0,
     050,
     0321,
     0,
     051,
     {},
     "EF",
     "SDF",
     kIotNote},
    {"IOT LDS", 050, {{050, 0322}}, 0115, 050, 0322, 0115, 051, {}, "EF", "LDS", kIotNote},
    {"IOT RDF", 050, {{050, 0324}}, 0115, 050, 0324, 0115, 051, {}, "EF", "RDF", kIotNote},
    {"IOT LDB", 050, {{050, 0326}}, 0115, 050, 0326, 0115, 051, {}, "EF", "LDB", kIotNote},
    {"IOT LDB 1 on device 3",
     050,
     {{050, 0336}},
     0115,
     050,
     0336,
     0115,
     051,
     {},
     "EF",
     "LDB 1",
     kIotNote},
    {"IOT 300 without a mnemonic",
     050,
     {{050, 0300}},
     0115,
     050,
     0300,
     0115,
     051,
     {},
     "EF",
     "IOT",
     kIotNote},
    {"IOT 335 without a mnemonic",
     050,
     {{050, 0335}},
     0115,
     050,
     0335,
     0115,
     051,
     {},
     "EF",
     "IOT",
     kIotNote},

    // Operate, group 1: bit 3 to bit 0, each acting on the result of the one before.
    {"NOP", 074, {{074, 0340}}, 0115, 074, 0340, 0115, 075, {}, "EF", "NOP", "nothing"},
    {"CLA", 1, {{1, 0350}}, 0115, 1, 0350, 0, 2, {}, "EF", "CLA", "AC<-0"},
    {"CMA", 1, {{1, 0344}}, 5, 1, 0344, 0372, 2, {}, "EF", "CMA", "AC<-NOT AC"},
    {"IAC wraps", 1, {{1, 0341}}, 0377, 1, 0341, 0, 2, {}, "EF", "IAC", "AC+1"},
    {"CLA,IAC", 1, {{1, 0351}}, 0115, 1, 0351, 1, 2, {}, "EF", "CLA,IAC", "AC<-0, AC+1"},
    {"CLA,CMA", 1, {{1, 0354}}, 0115, 1, 0354, 0377, 2, {}, "EF", "CLA,CMA", "AC<-0, AC<-NOT AC"},
    {"CMA,IAC negates",
     1,
     {{1, 0345}},
     5,
     1,
     0345,
     0373,
     2,
     {},
     "EF",
     "CMA,IAC",
     "AC<-NOT AC, AC+1"},
    {"CMA,RAL,IAC in bit order",
     1,
     {{1, 0347}},
     0201,
     1,
     0347,
     0375,
     2,
     {},
     "EF",
     "CMA+RAL+IAC",
     "AC<-NOT AC, rotate AC left, AC+1"},
    {"CLA,CMA,RAL,IAC: all of group 1",
     1,
     {{1, 0357}},
     0115,
     1,
     0357,
     0,
     2,
     {},
     "EF",
     "CLA+CMA+RAL+IAC",
     "AC<-0, AC<-NOT AC, rotate AC left, AC+1"},
    {"RAL 200", 1, {{1, 0342}}, 0200, 1, 0342, 1, 2, {}, "EF", "RAL", "rotate AC left"},
    {"RAL 201", 1, {{1, 0342}}, 0201, 1, 0342, 3, 2, {}, "EF", "RAL", "rotate AC left"},

    // Operate, group 2: the tests on AC as it was before RAR, then RAR, HLT and the skip.
    {"group 2 without bits", 074, {{074, 0360}}, 0, 074, 0360, 0, 075, {}, "EF", "OPR", "nothing"},
    {"RAR 1", 1, {{1, 0362}}, 1, 1, 0362, 0200, 2, {}, "EF", "RAR", "rotate AC right"},
    {"RAR 2", 1, {{1, 0362}}, 2, 1, 0362, 1, 2, {}, "EF", "RAR", "rotate AC right"},
    {"RAR 3", 1, {{1, 0362}}, 3, 1, 0362, 0201, 2, {}, "EF", "RAR", "rotate AC right"},
    {"RAR 377", 1, {{1, 0362}}, 0377, 1, 0362, 0377, 2, {}, "EF", "RAR", "rotate AC right"},
    {"SZA with 0 skips",
     1,
     {{1, 0370}},
     0,
     1,
     0370,
     0,
     3,
     {},
     "EF",
     "SZA",
     "test AC=0, skip: PC+1"},
    {"SZA with 1", 1, {{1, 0370}}, 1, 1, 0370, 1, 2, {}, "EF", "SZA", "test AC=0, no skip"},
    {"SZA,RAR decides before rotating",
     1,
     {{1, 0372}},
     1,
     1,
     0372,
     0200,
     2,
     {},
     "EF",
     "SZA+RAR",
     "test AC=0, rotate AC right, no skip"},
    {"SZA,RAR with 0 skips",
     1,
     {{1, 0372}},
     0,
     1,
     0372,
     0,
     3,
     {},
     "EF",
     "SZA+RAR",
     "test AC=0, rotate AC right, skip: PC+1"},
    {"SMA with 200 skips",
     1,
     {{1, 0364}},
     0200,
     1,
     0364,
     0200,
     3,
     {},
     "EF",
     "SMA",
     "test AC>=200, skip: PC+1"},
    {"SMA with 177",
     1,
     {{1, 0364}},
     0177,
     1,
     0364,
     0177,
     2,
     {},
     "EF",
     "SMA",
     "test AC>=200, no skip"},
    {"SMA,RAR decides before rotating",
     1,
     {{1, 0366}},
     1,
     1,
     0366,
     0200,
     2,
     {},
     "EF",
     "SMA+RAR",
     "test AC>=200, rotate AC right, no skip"},
    // SZA,SMA skips when either test holds: for AC 0 and for AC 200 to 377, not for 1 to 177.
    {"SZA,SMA with 0 skips",
     1,
     {{1, 0374}},
     0,
     1,
     0374,
     0,
     3,
     {},
     "EF",
     "SZA,SMA",
     "test AC=0 or AC>=200, skip: PC+1"},
    {"SZA,SMA with 1",
     1,
     {{1, 0374}},
     1,
     1,
     0374,
     1,
     2,
     {},
     "EF",
     "SZA,SMA",
     "test AC=0 or AC>=200, no skip"},
    {"SZA,SMA with 5",
     1,
     {{1, 0374}},
     5,
     1,
     0374,
     5,
     2,
     {},
     "EF",
     "SZA,SMA",
     "test AC=0 or AC>=200, no skip"},
    {"SZA,SMA with 177",
     1,
     {{1, 0374}},
     0177,
     1,
     0374,
     0177,
     2,
     {},
     "EF",
     "SZA,SMA",
     "test AC=0 or AC>=200, no skip"},
    {"SZA,SMA with 200 skips",
     1,
     {{1, 0374}},
     0200,
     1,
     0374,
     0200,
     3,
     {},
     "EF",
     "SZA,SMA",
     "test AC=0 or AC>=200, skip: PC+1"},
    {"SZA,SMA with 377 skips",
     1,
     {{1, 0374}},
     0377,
     1,
     0374,
     0377,
     3,
     {},
     "EF",
     "SZA,SMA",
     "test AC=0 or AC>=200, skip: PC+1"},
    {"HLT", 1, {{1, 0361}}, 5, 1, 0361, 5, 2, {}, "EF", "HLT", "RUN off", 0},
    {"SZA,HLT with 0 stops and skips",
     1,
     {{1, 0371}},
     0,
     1,
     0371,
     0,
     3,
     {},
     "EF",
     "SZA+HLT",
     "test AC=0, RUN off, skip: PC+1",
     0},
    {"SZA,SMA,RAR,HLT: all of group 2, decided before rotating",
     1,
     {{1, 0377}},
     0200,
     1,
     0377,
     0100,
     3,
     {},
     "EF",
     "SZA+SMA+RAR+HLT",
     "test AC=0 or AC>=200, rotate AC right, RUN off, skip: PC+1",
     0},
    {"skip at 376 wraps PC to 0",
     0376,
     {{0376, 0370}},
     0,
     0376,
     0370,
     0,
     0,
     {},
     "EF",
     "SZA",
     "test AC=0, skip: PC+1"},
};

// Instantiated below with the prefix All, its tests belong to the suite All/Instruction, which
// keeps them apart from the plain TESTs that use the name Instruction without this fixture.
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
    // The micro-operations work in sequence, each on the last result: for 0347 with AC 0201, CMA
    // gives 0176, RAL 0374 and IAC 0375.
    EXPECT_EQ(p.AC.GetValue(), c.acAfter);
    // A skip is decided on AC before RAR: 0372 with AC 1 rotates to 0200 and does not skip. PC
    // wraps at eight bits, so a skip at 0376 ends at 0.
    EXPECT_EQ(p.PC.GetValue(), c.pc);
    for (auto [address, word] : c.after)
        EXPECT_EQ(p.memory[static_cast<std::size_t>(address)], word) << "word " << address;
    EXPECT_EQ(recorder.states, c.states);
    EXPECT_EQ(p.MajorState, kFetch);
    // HLT takes effect without cutting its own execute short: 0371 with AC 0 turns the lamp off
    // and still skips, to 3.
    EXPECT_EQ(p.RunLED.State(), c.runAfter);
    EXPECT_EQ(p.InstructionRegister, c.words.front().second);
    // The words the trace and the memory window use for it, beside what it did.
    EXPECT_EQ(InstructionName(p.InstructionRegister), c.name);
    // The flag the trace and the memory window read: the execute moved PC on from the word
    // after the instruction, by a skip (or a jump).
    EXPECT_EQ(p.LastStep().skipped, c.pc != ((c.at + 1) & 0377));
    EXPECT_EQ(StepNote(p.LastStep()), c.note);
}

INSTANTIATE_TEST_SUITE_P(All, Instruction, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& row) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // the names must be unique, so two labels that differ in punctuation
                             // alone would collide.
                             std::string name;
                             for (const char* s = row.param.label; *s != '\0'; ++s)
                                 name += std::isalnum(static_cast<unsigned char>(*s)) ? *s : '_';
                             return name;
                         });

TEST(Instruction, OpcodeComesFromTheInstructionRegisterAndOperandsFromMB) {
    // A switch handler may change MB between fetch and execute (EXAM does).
    Processor p;
    // Chosen so that the two operands give different sums: address 3 would make AC 2 + 1 = 3,
    // address 7 makes it 2 + 40 = 42.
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
    // Both words have opcode 7, so only the low bits tell them apart: CLA from the instruction
    // register would leave AC at 0, IAC from MB takes it from 42 to 43.
    p.MB.SetValue(225);  // IAC
    p.ExecuteCycle();
    EXPECT_EQ(p.AC.GetValue(), 43);
    EXPECT_EQ(ExecuteNote(p.InstructionRegister, p.MB.GetValue(), false), "AC+1");
}

// Every code the mnemonic table names is in the table above (a memory reference with any
// operand), so each mnemonic is pinned to what its word does.
TEST(Instruction, TheTableHasARowForEveryMnemonicsCode) {
    // The memory size serves as the number of codes too, an eight-bit word having as many values
    // as there are addresses.
    for (int code = 0; code < kMemorySize; ++code) {
        if (MnemonicName(code).empty())
            continue;
        // For a memory reference the indirect bit and the four offset bits are ignored, so the row
        // with 0270 counts for JMP, code 0240. For other codes the mask is 0 and the row must hold
        // the exact word.
        const int operand = IsMemoryReference(code) ? 0x1F : 0;
        const bool found = std::any_of(kCases.begin(), kCases.end(), [&](const Case& c) {
            return (c.words.front().second & ~operand) == code;
        });
        EXPECT_TRUE(found) << MnemonicName(code);
    }
}

}  // namespace
}  // namespace torvex
