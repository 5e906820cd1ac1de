// A case's outcome, decided in the core for every front end: a case file read from text, each
// case run on a copy of the machine assembly left, and PASS, FAIL and NO HALT as torvex-asm
// prints them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assembler/Assembler.h"
#include "grading/CaseFile.h"
#include "grading/CaseRun.h"
#include "grading/Check.h"
#include "processor/Processor.h"

namespace torvex::grading {
namespace {

// PROD <- A x B by repeated addition; wrong: one addition too many; loop: never halts.
constexpr const char* kRight =
    "        CLA\n        TAD B\n        CMA,IAC\n        DCA CNT\nLOOP,   TAD A\n"
    "        ISZ CNT\n        JMP LOOP\n        DCA PROD\n        HLT\nA,      0\nB,      0\n"
    "CNT,    0\nPROD,   0\n";
// CMA without IAC leaves -B-1 in CNT, so ISZ reaches zero one pass late. With A=2 and B=3 the loop
// adds four times and PROD is 8, printed as 010.
constexpr const char* kWrong =
    "        CLA\n        TAD B\n        CMA\n        DCA CNT\nLOOP,   TAD A\n"
    "        ISZ CNT\n        JMP LOOP\n        DCA PROD\n        HLT\nA,      0\nB,      0\n"
    "CNT,    0\nPROD,   0\n";
// A, B and PROD are not used by the code; they are there so that the options of the shared cases
// find their labels.
constexpr const char* kLoop = "LOOP,   JMP LOOP\nA,      0\nB,      0\nPROD,   0\n";

// The text line of each case, as torvex-asm prints it.
std::vector<std::string> Grade(const std::string& source, const std::string& cases) {
    // Every case inherits these options unless its line says otherwise. The longest run of kRight
    // here, with B=7, takes 26 instructions, so only a program that does not halt meets the limit
    // of 500.
    Options base;
    base.run = true;
    base.maxInstructions = 500;
    const CaseFileRead read = ReadCaseText(cases, "t.cases", base);
    // An error in the case text becomes the only line, so a test that compares lines shows it
    // instead of an empty result.
    if (!read.error.empty())
        return {read.error};
    Memory memory;
    Assembler assembler(memory);
    StoredWords stored{};
    std::string line;
    // A line is assembled when its newline arrives, so a source given to Grade must end with one.
    for (const char ch : source) {
        if (ch != '\n') {
            line += ch;
            continue;
        }
        // One line may store several words or none. The loop marks each word it stored, and the
        // mask keeps the index within the 256 words: one past 0377 is 0.
        const Assembler::LineDone done = assembler.AssembleLine(line);
        for (std::uint64_t i = 0; i < done.words; ++i)
            stored[static_cast<std::size_t>(done.first + static_cast<int>(i)) & 0xFF] = true;
        line.clear();
    }
    const AssembledProgram program{assembler, memory, stored};
    Targets targets;
    CaseRunner runner(program, targets);
    std::vector<std::string> lines;
    for (const TestCase& test : read.cases) {
        const CaseResult result = runner.Run(test.name, test.options, nullptr, false);
        // The colon appears only with a message, so a pass is just "PASS small".
        std::string text = std::string(OutcomeWord(result.outcome)) + " " + test.name;
        if (!result.message.empty())
            text += ": " + result.message;
        lines.push_back(text);
    }
    return lines;
}

TEST(CaseRun, OutcomesAsTorvexAsmPrintsThem) {
    // Values are octal: 6 x 7 is 42, written 52. The case "ac" has two expectations and both must
    // hold; AC is 0 at the halt because DCA clears it after storing PROD.
    const std::string cases =
        "small --set A=2 --set B=3 --expect PROD=6\n"
        "answer --set A=6 --set B=7 --expect PROD=52   # 6 x 7\n"
        "\n"
        "ac --set A=1 --set B=1 --expect AC=0 --expect PROD=1\n"
        "label --expect RESULT=1\n";
    struct Row {
        const char* name;
        const char* source;
        std::vector<std::string> lines;
    };
    // The case "label" fails in the same words for all three programs. Even with the one that
    // never halts, the unknown label is reported and not the instruction limit.
    const std::vector<Row> rows = {
        {"right",
         kRight,
         {"PASS small", "PASS answer", "PASS ac",
          "FAIL label: --expect: no label 'RESULT' in the symbol table"}},
        {"wrong",
         kWrong,
         {"FAIL small: expect PROD (014) = 010, want 006",
          "FAIL answer: expect PROD (014) = 060, want 052",
          "FAIL ac: expect PROD (014) = 002, want 001",
          "FAIL label: --expect: no label 'RESULT' in the symbol table"}},
        {"never halts",
         kLoop,
         {"NO HALT small: 500 instructions", "NO HALT answer: 500 instructions",
          "NO HALT ac: 500 instructions",
          "FAIL label: --expect: no label 'RESULT' in the symbol table"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Grade(row.source, cases), row.lines);
    }
}

// Each case starts from the machine assembly left: nothing one case does reaches the next,
// and a case's --start, --reg and --max-instructions are its own.
TEST(CaseRun, EachCaseStartsAfresh) {
    // ISZ N is at 000, HLT at 001 and N at 002. N goes from 0 to 1, which is not zero, so the HLT
    // is not skipped.
    const std::string counter = "        ISZ N\n        HLT\nN,      0\n";
    // If memory were carried over, "two" would find N=2. "late" starts at the HLT, so N stays 0
    // and AC keeps the 7 it was given. "short" may run one instruction, the ISZ, and stops before
    // the HLT.
    EXPECT_EQ(Grade(counter,
                    "one --expect N=1\ntwo --expect N=1\n"
                    "late --start 1 --reg AC=7 --expect AC=7 --expect N=0\n"
                    "short --max-instructions 1\n"),
              (std::vector<std::string>{"PASS one", "PASS two", "PASS late",
                                        "NO HALT short: 1 instructions"}));
}

TEST(CaseFile, AMalformedLineIsTheWholeFilesError) {
    struct Row {
        const char* text;
        std::string error;
    };
    const std::vector<Row> rows = {
        {"a\r\nb --sett A=1\r\n", "t.cases:2: unknown option '--sett'"},
        {"a\nb\na\n", "t.cases:3: case a is named already on line 1"},
        {"--set A=1\n", "t.cases:1: a case begins with its name, not '--set'"},
        {"a b\n", "t.cases:1: a case is a name, then options, not 'b'"},
        {"a --json\n", "t.cases:1: a case cannot carry --json"},
        {"# nothing\n\n", "t.cases: no cases"},
        {"", "t.cases: no cases"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const CaseFileRead read = ReadCaseText(row.text, "t.cases", {});
        EXPECT_EQ(read.error, row.error);
        // The good lines before a bad one are dropped too: "a" in the first row is valid, yet no
        // case is returned.
        EXPECT_TRUE(read.cases.empty());
    }
    // A leading byte order mark is not part of the first name, a lone CR ends a line, and the last
    // line needs no line end. The hex escape stops at the "o" of "one"; a name beginning with a
    // hex digit would be drawn into it.
    const CaseFileRead read = ReadCaseText("\xEF\xBB\xBFone\rtwo --set 1=2", "t.cases", {});
    // ASSERT, not EXPECT, as the lines below index into the cases.
    ASSERT_EQ(read.cases.size(), 2u);
    EXPECT_EQ(read.cases[0].name, "one");
    EXPECT_EQ(read.cases[1].line, 2);
}

TEST(Check, TheCaseFileBesideASource) {
    // Only the last extension is replaced, so "a.b.asm" keeps its "a.b". A dot in a folder name
    // such as lab.3, or at the start of a file name, does not begin an extension; those names get
    // .cases added.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"loop.asm", "loop.cases"},
        {"/home/a/lab.3/prog.ASM", "/home/a/lab.3/prog.cases"},
        {"/home/a/lab.3/prog", "/home/a/lab.3/prog.cases"},
        {".hidden", ".hidden.cases"},
        {"a.b.asm", "a.b.cases"},
    };
    for (const auto& [source, cases] : rows)
        EXPECT_EQ(CaseFileBeside(source), cases) << source;
}

// A Check of the program as a load left it: the complaints' count first, each case's line,
// the word a failed expectation names, and the summary; a random fill that names no seed
// takes the panel's.
TEST(Check, LinesAddressesAndSummary) {
    Processor panel;
    // The same seed goes into program.seed below, so that a random fill in the check can be
    // compared with this panel's memory.
    panel.PowerOn(5);
    LoadedProgram program;
    program.machine = panel.SaveState();
    program.seed = 5;
    program.complaints = 2;
    Memory memory;
    Assembler assembler(memory);
    // Four lines of one word each, at 000 to 003, so marking done.first is enough. The words are
    // copied into the saved machine, whose other words stay as the power-on left them. TAD 17
    // reads one of those, as no line stores at 017.
    for (const char* line : {"        CLA", "        TAD 17", "        HLT", "X,      0"}) {
        const Assembler::LineDone done = assembler.AssembleLine(line);
        program.stored[static_cast<std::size_t>(done.first)] = true;
        program.machine.memory[static_cast<std::size_t>(done.first)] =
            memory[static_cast<std::size_t>(done.first)];
    }
    // The word at 017 as three octal digits: 83 would give 1, 2 and 3, that is "123".
    const std::string word = std::to_string(panel.memory[017] / 64) +
                             std::to_string(panel.memory[017] / 8 % 8) +
                             std::to_string(panel.memory[017] % 8);
    // "random" expects the panel's own word in AC, which holds only if the fill uses seed 5.
    // "zero" asks for no fill and finds 0 at 017; its second expectation is meant to fail, since X
    // holds 0.
    const CaseFileRead read = ReadCaseText(
        "random --fill random --expect AC=" + word + "\nzero --expect AC=0 --expect X=1\n",
        "t.cases", CheckOptions());
    const CheckResult check = RunCheck(read, assembler, program);
    // The complaints take a line of their own ahead of the two cases.
    ASSERT_EQ(check.lines.size(), 3u);
    EXPECT_EQ(check.lines[0].text, "2 complaints");
    EXPECT_EQ(check.lines[1].text, "PASS random");
    EXPECT_EQ(check.lines[2].text, "FAIL zero: expect X (003) = 000, want 001");
    EXPECT_EQ(check.lines[2].address, 3);
    // The summary counts files with complaints, not complaints: the two of this program make "1
    // file".
    EXPECT_EQ(check.summary,
              "summary: 1 file, 2 cases: 1 passed, 1 failed, 0 did not halt; 1 file with "
              "complaints");
    // An error from reading the cases comes through RunCheck with its text unchanged.
    EXPECT_EQ(RunCheck(ReadCaseText("a --sett\n", "t.cases", {}), assembler, program).error,
              "t.cases:1: unknown option '--sett'");
}

}  // namespace
}  // namespace torvex::grading
