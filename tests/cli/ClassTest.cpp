// Grading a class in one command: --cases runs every case of a case file from the memory
// assembly left, --each makes every file a program of its own, and the outcomes, the summary,
// the exit status and the reports for tools say what happened to each file and case.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ToolRun.h"
#include "processor/Processor.h"
#include "words/OctalText.h"

namespace torvex::test {
namespace {

// The class folder: six submissions (one of them a named pipe, which --each refuses to read
// as a source, even as root) and the case file they are graded against.
void CopyClass(const ScratchDir& dir) {
    // With no copy options, std::filesystem::copy takes the files directly in the folder, does not
    // descend into subfolders and throws if a target exists already, so the scratch folder must
    // not hold these files yet. It also reports an error for a named pipe, which is why the pipe
    // is made here after the copy and not kept in the class folder.
    std::filesystem::copy(TORVEX_CLASS_DIR, dir.Path());
    ::mkfifo(dir.Path("unreadable.asm").c_str(), 0600);
}

// The text lines print this after the file name and "ERROR: ", and the CSV puts it in its message
// column with the file name in front, so both tests build their expected text from this one
// constant.
constexpr const char* kNotRegular = "Not a regular file: a named pipe (FIFO)";

// The comma matters most: it forces the CSV report to quote the field, while the text lines print
// the name as it stands. The spaces and the apostrophe check that a name passes through unsplit
// and unescaped. It is defined before kClass because namespace-scope objects of one source file
// are initialized in the order of their definitions, and kClass copies it.
const std::string kOddName = "o'neil & co, v2.asm";
// The tool grades files in the order they are given, so this order is also the order of the
// expected lines in the first test. Moving a name here means moving its lines there.
const std::vector<std::string> kClass = {"complaints.asm", "loop.asm",       kOddName,
                                         "right.asm",      "unreadable.asm", "wrong.asm"};

// Puts the file names after the options. The options are taken by value, so the shared kGrade is
// copied and the insertion never changes it for the next test.
std::vector<std::string> Args(std::vector<std::string> options,
                              const std::vector<std::string>& files) {
    options.insert(options.end(), files.begin(), files.end());
    return options;
}

// The limit is what ends loop.asm, which would otherwise run on to the tool's own limit. It has to
// stay well above what a correct submission needs: the longest finished run in the CSV test takes
// 27 instructions.
const std::vector<std::string> kGrade = {"--each", "--cases", "lab.cases", "--max-instructions",
                                         "2000"};

// What standard error holds for the class. It appears once although three cases run on
// complaints.asm, because complaints belong to the assembly of a file and not to its cases. The
// source line is echoed below the message, indented.
constexpr const char* kComplaint =
    "complaints.asm:11: Operand not on current page (000)\n"
    "            JMP 20\n";

// The totals follow from six files times three cases, 18 in all. Three files pass everything (9),
// wrong.asm fails three, loop.asm does not halt three times, and the pipe accounts for three not
// run although it prints a single ERROR line. The values are octal: wanting 052 and finding 060
// means 42 against 48.
TEST(Class, OneCommandGradesEveryFileAndCase) {
    ScratchDir dir;
    CopyClass(dir);
    const ToolResult result = RunTool(dir, Args(kGrade, kClass));
    EXPECT_EQ(result.status, 4);  // a file could not be read: its cases failed
    // Adjacent literals join before + is applied, so the expression is one literal, a std::string
    // and further literals. The std::string around kNotRegular is needed because two char pointers
    // cannot be added.
    EXPECT_EQ(result.out,
              "complaints.asm: 1 complaint\n"
              "complaints.asm: PASS small\n"
              "complaints.asm: PASS answer\n"
              "complaints.asm: PASS random\n"
              "loop.asm: NO HALT small: 2000 instructions\n"
              "loop.asm: NO HALT answer: 2000 instructions\n"
              "loop.asm: NO HALT random: 2000 instructions\n"
              "o'neil & co, v2.asm: PASS small\n"
              "o'neil & co, v2.asm: PASS answer\n"
              "o'neil & co, v2.asm: PASS random\n"
              "right.asm: PASS small\n"
              "right.asm: PASS answer\n"
              "right.asm: PASS random\n"
              "unreadable.asm: ERROR: " +
                  std::string(kNotRegular) + "\n" +
                  "wrong.asm: FAIL small: expect PROD (015) = 010, want 006\n"
                  "wrong.asm: FAIL answer: expect PROD (015) = 060, want 052\n"
                  "wrong.asm: FAIL random: expect PROD (015) = 017, want 014\n"
                  "summary: 6 files, 18 cases: 9 passed, 3 failed, 3 did not halt, 3 not run; "
                  "1 file with complaints, 1 file not read\n");
    EXPECT_EQ(result.err, kComplaint);
}

// The order the rows pin down: a failed, unhalted or unread case gives 4 even when there are
// complaints too, complaints alone give 1, and 0 needs every case passed without a complaint. An
// unreadable file gives 4 under --each, where it is one submission among several, but 2 without
// it, where the single program cannot be put together.
TEST(Class, ExitStatusTakesTheFirstThatApplies) {
    struct Row {
        const char* name;
        std::vector<std::string> args;
        int status;
    };
    // Without --each the files named make one program together. The limit is written with an
    // equals sign here and as a separate argument in kGrade, so both spellings are exercised.
    const std::vector<std::string> cases = {"--cases", "lab.cases", "--max-instructions=2000"};
    const std::vector<Row> rows = {
        {"every case passed", Args(kGrade, {"right.asm", kOddName}), 0},
        {"complaints only", Args(kGrade, {"right.asm", "complaints.asm"}), 1},
        {"a wrong result over complaints", Args(kGrade, {"complaints.asm", "wrong.asm"}), 4},
        {"no halt counts as a failed case", Args(kGrade, {"right.asm", "loop.asm"}), 4},
        {"a submission not read fails its cases", Args(kGrade, {"right.asm", "unreadable.asm"}), 4},
        {"a submission not read, and no cases", {"--each", "right.asm", "unreadable.asm"}, 4},
        {"one program, every case passed", Args(cases, {"right.asm"}), 0},
        {"one program with complaints", Args(cases, {"complaints.asm"}), 1},
        {"one program, no halt", Args(cases, {"loop.asm"}), 4},
        {"one program of two files, one not read", Args(cases, {"right.asm", "none.asm"}), 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new folder for each row, since CopyClass cannot copy over files that are there
        // already, and no row can then see what an earlier run left.
        ScratchDir dir;
        CopyClass(dir);
        EXPECT_EQ(RunTool(dir, row.args).status, row.status);
    }
}

// PROD <- A x B by repeated addition, as a single program.
const Files kProduct = {{"prod.asm",
                         "        CLA\n        TAD B\n        CMA,IAC\n        DCA CNT\n"
                         "LOOP,   TAD A\n        ISZ CNT\n        JMP LOOP\n        DCA PROD\n"
                         "        HLT\nA,      0\nB,      0\nCNT,    0\nPROD,   0\n"}};

// Adds the case file under the fixed name t.cases, which is the name the callers pass to --cases.
// The list is taken by value, so a shared constant such as kProduct stays as it is.
Files WithCases(Files files, const std::string& cases) {
    files.emplace_back("t.cases", cases);
    return files;
}

// kProduct stores -B in CNT, then adds A until ISZ brings CNT to zero and skips the jump: A=6 and
// B=7 give 42, octal 052. A sits at 011, B at 012, CNT at 013 and PROD at 014. The case named
// again changes only A and keeps B=7 from the command line, so 2 x 7 = 14, octal 016. The case
// named late starts at 010, the HLT, so AC keeps its 5, and PROD is 0 although earlier cases
// stored products.
TEST(Class, EachCaseRunsFromTheAssembledMemoryWithTheCommandLinesOptionsFirst) {
    // Counts its runs in N: a case that started from the memory the last one left would see
    // the count go on.
    const Files counter = {{"count.asm", "        ISZ N\n        HLT\nN,      0\n"}};
    // An entry gives a name, the files to write, the arguments, the exit status, standard output
    // and standard error. Both streams are spelled out in full, so a stray line on either shows
    // up. In the row where labels do not carry over, the status stays 0 with a warning present:
    // warnings are counted in the file's line but do not change the exit status as complaints do.
    CheckToolCases({
        {"one program: no file names, no summary; the complaints counted on their own line",
         WithCases({{"prog.asm", "        HLT\n        JMP 20\n"}}, "a\nb --expect AC=1\n"),
         {"--cases", "t.cases", "prog.asm"},
         4,
         "1 complaint\nPASS a\nFAIL b: expect AC = 000, want 001\n",
         "prog.asm:2: Operand not on current page (000)\n            JMP 20\n"},
        {"every case from the memory assembly left",
         WithCases(counter, "first --expect N=1\nsecond --expect N=1\n"),
         {"--cases", "t.cases", "count.asm"},
         0,
         "PASS first\nPASS second\n",
         ""},
        {"--set, --reg and --expect add to the command line's; the others replace them",
         WithCases(kProduct,
                   "product --set B=7 --expect PROD=52\n"
                   "again --set A=2 --expect PROD=16\n"
                   "limit --max-instructions 3\n"
                   "late --start 10 --reg AC=5 --expect AC=5 --expect PROD=0\n"),
         {"--cases", "t.cases", "--set", "A=6", "--set", "B=7", "prod.asm"},
         4,
         "PASS product\nPASS again\nNO HALT limit: 3 instructions\nPASS late\n",
         ""},
        {"several failed expectations on one line; a label the program lacks fails its case",
         WithCases(kProduct, "two --expect PROD=1 --expect AC=2\nmissing --expect RESULT=52\n"),
         {"--cases", "t.cases", "prod.asm"},
         4,
         "FAIL two: expect PROD (014) = 000, want 001; expect AC = 000, want 002\n"
         "FAIL missing: --expect: no label 'RESULT' in the symbol table\n",
         ""},
        {"without --cases, --each grades each file by the command line's options",
         {{"a.asm", "        HLT\n"}, {"b.asm", "        JMP .\n"}},
         {"--each", "--run", "--max-instructions", "9", "a.asm", "b.asm"},
         4,
         "a.asm: PASS\nb.asm: NO HALT: 9 instructions\n"
         "summary: 2 files, 2 cases: 1 passed, 0 failed, 1 did not halt; 0 files with "
         "complaints\n",
         ""},
        {"--each with --expect and no --run checks after assembly, and says so",
         {{"a.asm", "X,      5\n"}},
         {"--each", "--expect", "X=5", "a.asm"},
         0,
         "a.asm: PASS\nsummary: 1 file, 1 case: 1 passed, 0 failed, 0 did not halt; 0 files with "
         "complaints\n",
         "torvex-asm: --expect without --run: the values are checked after assembly, without a "
         "run\n"},
        {"--each alone assembles: one line a file; labels do not carry over",
         {{"a.asm", "X,      0\n"}, {"b.asm", "        TAD X\n"}},
         {"--each", "-W", "a.asm", "b.asm"},
         0,
         "a.asm: no complaints\nb.asm: no complaints, 1 warning\n"
         "summary: 2 files, 0 cases: 0 passed, 0 failed, 0 did not halt; 0 files with "
         "complaints\n",
         "b.asm:1: warning: X is never defined: the word at 000 keeps its bare code 040\n"
         "            TAD X\n"},
    });
}

// A word the program never writes holds, with --fill random, what the panel's power-on put
// there: a case's own fill and seed decide it, not the command line's.
TEST(Class, ACasesFillIsThePanelsPowerOn) {
    // The test computes the expected word with the same Processor class the panel uses, so the
    // tool's fill is compared with a real power-on and no value is written down here. Address 017
    // lies beyond the three words of peek.asm at 000 to 002, so the assembly leaves it as the fill
    // set it.
    Processor panel;
    panel.PowerOn(5);
    const std::string word = OctalText(panel.memory[017]);
    ScratchDir dir;
    dir.Write("peek.asm", "        CLA\n        TAD 17\n        HLT\n");
    // Started at the HLT, a case shows AC as power-on left it, whatever the case before did.
    const std::string ac = OctalText(panel.AC.GetValue());
    // The case random must override the command line's seed 9 with its own 5, and zero must
    // replace the random fill. The cases set and left skip the CLA by starting at 2, so AC reaches
    // the HLT untouched. The case left names no fill or seed and runs with the command line's seed
    // 9, while the AC it expects was taken after seed 5, so it relies on power-on leaving AC the
    // same for both.
    dir.Write("t.cases",
              "random --fill random --seed 5 --expect AC=" + word +
                  "\nzero --fill zero --expect AC=0\nset --start 2 --reg AC=1 --expect AC=1"
                  "\nleft --start 2 --expect AC=" +
                  ac + "\n");
    const ToolResult result =
        RunTool(dir, {"--fill", "random", "--seed", "9", "--cases", "t.cases", "peek.asm"});
    EXPECT_EQ(result.status, 0) << result.out;
    EXPECT_EQ(result.out, "PASS random\nPASS zero\nPASS set\nPASS left\n");
    EXPECT_EQ(result.err, "");
}

// What is made for a power-on goes once no later case needs it, and is made again for the next
// file: every case and file sees its own seed's memory, however the seeds alternate.
TEST(Class, EachPowerOnServesEveryCaseAndFileThatNamesIt) {
    // Returns the word a given seed puts at 017. A new Processor for each call keeps the result
    // dependent on the seed alone, not on an earlier power-on.
    const auto word = [](std::uint64_t seed) {
        Processor panel;
        panel.PowerOn(seed);
        return OctalText(panel.memory[017]);
    };
    ScratchDir dir;
    dir.Write("a.asm", "        CLA\n        TAD 17\n        HLT\n");
    dir.Write("b.asm", "        CLA\n        TAD 17\n        HLT\n");
    // The seeds run 5, 6, 5, zero, 6, and then the command line's 9 for the case f, which names
    // none. Coming back to 5 after 6, and to 6 after the zero fill, would show memory kept from
    // the wrong power-on. A mix-up is visible only where the words at 017 differ between the
    // seeds.
    dir.Write("t.cases",
              "a --fill random --seed 5 --expect AC=" + word(5) +
                  "\nb --fill random --seed 6 --expect AC=" + word(6) +
                  "\nc --fill random --seed 5 --expect AC=" + word(5) +
                  "\nd --fill zero --expect AC=0\ne --fill random --seed 6 --expect AC=" + word(6) +
                  "\nf --fill random --expect AC=" + word(9) + "\n");
    // The file a.asm is given twice on purpose: it is graded again as a file of its own, after
    // b.asm has gone through all the seeds, and must give the same results. That makes three files
    // and 18 cases.
    const ToolResult result = RunTool(dir, {"--each", "--seed", "9", "--fill", "random", "--cases",
                                            "t.cases", "a.asm", "b.asm", "a.asm"});
    EXPECT_EQ(result.status, 0) << result.out;
    std::string want;
    for (const char* file : {"a.asm", "b.asm", "a.asm"}) {
        // The file is the outer loop and the case the inner one, because the tool finishes all
        // cases of a file before it goes on to the next.
        for (const char* name : {"a", "b", "c", "d", "e", "f"})
            want += std::string(file) + ": PASS " + name + "\n";
    }
    EXPECT_EQ(result.out, want +
                              "summary: 3 files, 18 cases: 18 passed, 0 failed, 0 did not halt; 0 "
                              "files with complaints\n");
}

// The case file the README shows grades the example it was written for, with the options the
// README recommends.
TEST(Class, TheExampleCaseFileGradesTheExample) {
    ScratchDir dir;
    // Held as a std::string so that the file names can be appended with +; the folder and a name
    // as two literals could not be added.
    const std::string examples = TORVEX_EXAMPLES_DIR;
    const ToolResult result =
        RunTool(dir, {"--cases", examples + "/multiply.cases", "--fill", "random", "--seed", "7",
                      "-W", "--max-instructions", "10000", examples + "/multiply.asm"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "PASS answer\nPASS small\nPASS one\nPASS wrap\nPASS ac\n");
    // With -W warnings go to standard error as well, so an empty stream means the example
    // assembles without complaints and without warnings.
    EXPECT_EQ(result.err, "");
}

// Every example program has a case file beside it, named like it, and passes all its cases
// from any power-on.
TEST(Class, EveryExampleHasACaseFileItPasses) {
    // Counts the programs found. Without the check at the end, an empty folder or a changed
    // extension would let the loop do nothing and the test pass.
    std::size_t examples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TORVEX_EXAMPLES_DIR)) {
        if (entry.path().extension() != ".asm")
            continue;
        ++examples;
        // The copy is needed because replace_extension changes the path it is called on, and the
        // directory entry gives its path only as a const reference. For multiply.asm the result is
        // multiply.cases in the same folder.
        const std::filesystem::path cases =
            std::filesystem::path(entry.path()).replace_extension(".cases");
        // A directory iterator visits files in no specified order, so the trace names the program
        // that a failure belongs to.
        SCOPED_TRACE(entry.path().filename().string());
        // ASSERT leaves the whole test at the first program without a case file, so the programs
        // after it are not tried in that run.
        ASSERT_TRUE(std::filesystem::exists(cases));
        ScratchDir dir;
        const ToolResult result =
            RunTool(dir, {"--each", "--cases", cases.string(), "--fill", "random", "--seed", "11",
                          "-W", "--max-instructions", "10000", entry.path().string()});
        EXPECT_EQ(result.status, 0) << result.out << result.err;
        EXPECT_EQ(result.out.find("FAIL"), std::string::npos);
    }
    EXPECT_GE(examples, 6u);
}

// The text for a command line that is wrong in itself, with the hint to --help. Refusals that
// depend on files, such as a case file that cannot be opened or a report that would overwrite a
// source, carry the same prefix but no hint.
std::string Usage(const std::string& message) {
    return "torvex-asm: " + message + "\nTry 'torvex-asm --help'.\n";
}

// A case file refused: status 2, nothing run and nothing on standard output.
ToolCase BadCases(const char* name, const std::string& cases, const std::string& err) {
    // The program beside the case file is always kProduct, which assembles without complaints, so
    // the status 2 and the message can come only from the case file.
    return {name, WithCases(kProduct, cases), {"--cases", "t.cases", "prod.asm"}, 2, "", err};
}

TEST(Class, ACaseFileIsReadWholeBeforeAnythingRuns) {
    CheckToolCases({
        BadCases("a value out of range, after comments and blank lines",
                 "# header\n\nok --set A=1\n  bad --set A=400\n",
                 "t.cases:4: --set needs an octal value from 0 to 377, not '400'\n"),
        BadCases("an option no case may carry", "a --json\n",
                 "t.cases:1: a case cannot carry --json\n"),
        BadCases("an unknown option", "a --sett A=1\n", "t.cases:1: unknown option '--sett'\n"),
        BadCases("options without a name", "--set A=1\n",
                 "t.cases:1: a case begins with its name, not '--set'\n"),
        BadCases("a second name", "a b --set A=1\n",
                 "t.cases:1: a case is a name, then options, not 'b'\n"),
        BadCases("a name given twice", "a\nb\na --set A=1\n",
                 "t.cases:3: case a is named already on line 1\n"),
        BadCases("a value missing at the end of the line", "a --expect\n",
                 "t.cases:1: --expect needs a value\n"),
        BadCases("a seed without random fill", "a --seed 3\n",
                 "t.cases:1: --seed needs --fill random\n"),
        BadCases("no case at all", "# nothing yet\n", "torvex-asm: t.cases: no cases\n"),
        {"a case file that cannot be read",
         kProduct,
         {"--cases", "none.cases", "prod.asm"},
         2,
         "",
         "torvex-asm: none.cases: No such file or directory\n"},
        {"options that cannot go with --cases or --each",
         kProduct,
         {"--each", "-l", "prod.asm"},
         2,
         "",
         Usage("--cases and --each print one line a case; -l, --keys, --trace and -o cannot go "
               "with them")},
        {"--report without --cases or --each",
         kProduct,
         {"--report", "csv", "prod.asm"},
         2,
         "",
         Usage("--report needs --cases or --each")},
        {"--report-file without --report",
         kProduct,
         {"--each", "--report-file", "r.csv", "prod.asm"},
         2,
         "",
         Usage("--report-file needs --report")},
        {"an unknown report",
         kProduct,
         {"--each", "--report", "xml", "prod.asm"},
         2,
         "",
         Usage("--report needs csv, junit or gradescope, not 'xml'")},
        {"Gradescope's report with --each",
         kProduct,
         {"--each", "--report", "gradescope", "prod.asm"},
         2,
         "",
         Usage("--report gradescope writes the results.json of one submission, and Gradescope "
               "runs the grader once for each: it cannot go with --each")},
        BadCases("points that are not a count", "a --points -1\n",
                 "t.cases:1: --points needs a decimal count, not '-1'\n"),
        {"--json and a report on standard output",
         kProduct,
         {"--each", "--json", "--report", "csv", "prod.asm"},
         2,
         "",
         Usage("--json and --report cannot share standard output; give --report-file")},
        {"a report into standard output, where the text lines go",
         kProduct,
         {"--each", "--report", "csv", "--report-file", "/dev/stdout", "prod.asm"},
         2,
         "",
         "torvex-asm: the text lines and --report-file /dev/stdout cannot share standard "
         "output\n"},
        {"a report that would replace a source",
         kProduct,
         {"--each", "--report", "csv", "--report-file", "prod.asm", "prod.asm"},
         2,
         "",
         "torvex-asm: --report-file prod.asm would replace prod.asm\n"},
    });
}

// Standard output sent to the report file itself: the report would replace the text lines,
// so it is refused, as --json refuses it.
TEST(Class, AReportFileThatIsStandardOutputIsRefused) {
    // Both forms are tried because the refusal names what would share the output: --json in one,
    // the text lines in the other.
    for (const bool json : {false, true}) {
        SCOPED_TRACE(json ? "--json" : "text lines");
        ScratchDir dir;
        dir.Write("prod.asm", kProduct[0].second);
        // Created empty before the run so that the last check has a definite meaning: the file
        // must still be empty, with neither a text line nor a report written to it.
        dir.Write("o.txt", "");
        std::vector<std::string> args = {"--each",        "--run", "--report", "csv",
                                         "--report-file", "o.txt", "prod.asm"};
        // Put at the front so that --report-file and its value o.txt stay next to each other.
        if (json)
            args.insert(args.begin(), "--json");
        // The tool receives the report file by name but its standard output only as an open
        // descriptor, so comparing names could not reveal the clash; it has to recognise that both
        // are the same file.
        const ToolResult result = RunToolWritingTo(dir, args, dir.Path("o.txt"));
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err, std::string("torvex-asm: ") + (json ? "--json" : "the text lines") +
                                  " and --report-file o.txt cannot share standard output\n");
        EXPECT_EQ(dir.Read("o.txt"), "");
    }
}

// A named pipe among the submissions would wait for a writer for ever: under --each only
// regular files are read, and each file's lines are out as soon as it is graded.
TEST(Class, EachReadsOnlyRegularFilesAndTellsEachFileAsItGoes) {
    ScratchDir dir;
    dir.Write("good.asm", "        HLT\n");
    // ASSERT, because without the pipe f.asm would merely be a file that does not exist, and the
    // test would say nothing about pipes.
    ASSERT_EQ(::mkfifo(dir.Path("f.asm").c_str(), 0600), 0);
    // The tool is started without waiting for its end, so that its output can be watched while it
    // works. A call that returned only at the end would hang if the tool opened the pipe. The
    // second good.asm comes after both refused names, to show that a refusal does not stop the
    // files behind it.
    RunningTool tool(dir, {"--each", "--run", "good.asm", "f.asm", "/dev/stdin", "good.asm"});
    // The name f.asm reaches the output only with the line that refuses it, so seeing it means
    // that the tool got past the pipe. If it never appears, the tool is taken to be stuck on the
    // pipe.
    const bool refused =
        tool.WaitFor([&] { return tool.OutSoFar().find("f.asm") != std::string::npos; });
    if (!refused) {
        // Unblocks a tool that opened the pipe, for the test to end.
        const int writer = ::open(dir.Path("f.asm").c_str(), O_WRONLY | O_NONBLOCK);
        // A non-blocking open for writing fails when nobody is reading the pipe, and then there is
        // nothing to release. If it succeeds, closing at once gives the waiting reader an end of
        // file.
        if (writer >= 0)
            ::close(writer);
    }
    // EXPECT and not ASSERT, so that the test goes on to Finish and collects the tool even after a
    // failure.
    EXPECT_TRUE(refused) << tool.OutSoFar();
    const ToolResult result = tool.Finish();
    EXPECT_EQ(result.status, 4);
    EXPECT_EQ(result.out,
              "good.asm: PASS\n"
              "f.asm: ERROR: Not a regular file: a named pipe (FIFO)\n"
              "/dev/stdin: ERROR: Not a regular file: a named pipe (FIFO)\n"
              "good.asm: PASS\n"
              "summary: 4 files, 4 cases: 2 passed, 0 failed, 0 did not halt, 2 not run; 0 files "
              "with complaints, 2 files not read\n");
}

// The files are given in another order than in kClass, and the rows must follow the command line.
// Each file has one row for each case and then a TOTAL row, which leaves the case and instruction
// columns empty.
TEST(Class, CsvHasARowForEachFileAndCase) {
    ScratchDir dir;
    CopyClass(dir);
    const ToolResult result = RunTool(
        dir,
        Args({"--each", "--cases", "lab.cases", "--max-instructions", "2000", "--report", "csv"},
             {kOddName, "loop.asm", "unreadable.asm", "wrong.asm", "complaints.asm"}));
    EXPECT_EQ(result.status, 4);
    // The report takes the place of the text lines; the complaints still go to standard error.
    EXPECT_EQ(result.err, kComplaint);
    const std::string notRead = std::string("unreadable.asm: ") + kNotRegular;
    // Rows end in CR LF, and a field is quoted only when it needs it: here the file name with a
    // comma and the messages of the form "= 010, want 006". A file that was not read has an empty
    // instruction count, not a zero, since nothing ran. The complaint count belongs to the file
    // and is repeated on each of its rows, and a passed case earns its point in spite of it.
    // Without --points a case is worth one point, hence 3 for a file.
    EXPECT_EQ(result.out,
              "file,case,outcome,message,instructions,complaints,points\r\n"
              "\"o'neil & co, v2.asm\",small,PASS,,15,0,1\r\n"
              "\"o'neil & co, v2.asm\",answer,PASS,,27,0,1\r\n"
              "\"o'neil & co, v2.asm\",random,PASS,,18,0,1\r\n"
              "\"o'neil & co, v2.asm\",,TOTAL,3 of 3 points,,0,3\r\n"
              "loop.asm,small,NO HALT,2000 instructions,2000,0,0\r\n"
              "loop.asm,answer,NO HALT,2000 instructions,2000,0,0\r\n"
              "loop.asm,random,NO HALT,2000 instructions,2000,0,0\r\n"
              "loop.asm,,TOTAL,0 of 3 points,,0,0\r\n"
              "unreadable.asm,small,ERROR," +
                  notRead + ",,0,0\r\n" + "unreadable.asm,answer,ERROR," + notRead + ",,0,0\r\n" +
                  "unreadable.asm,random,ERROR," + notRead + ",,0,0\r\n" +
                  "unreadable.asm,,TOTAL,0 of 3 points,,0,0\r\n"
                  "wrong.asm,small,FAIL,\"expect PROD (015) = 010, want 006\",15,0,0\r\n"
                  "wrong.asm,answer,FAIL,\"expect PROD (015) = 060, want 052\",27,0,0\r\n"
                  "wrong.asm,random,FAIL,\"expect PROD (015) = 017, want 014\",18,0,0\r\n"
                  "wrong.asm,,TOTAL,0 of 3 points,,0,0\r\n"
                  "complaints.asm,small,PASS,,14,1,1\r\n"
                  "complaints.asm,answer,PASS,,26,1,1\r\n"
                  "complaints.asm,random,PASS,,17,1,1\r\n"
                  "complaints.asm,,TOTAL,3 of 3 points,,1,3\r\n");
}

TEST(Class, JunitReportGoesToItsFileBesideTheTextLines) {
    ScratchDir dir;
    dir.Write("a&b.asm", "        HLT\n");
    // The quotation marks are part of the second name, as the text lines below show. Together with
    // the file name this puts all of &, <, > and the double quote into XML attributes, where they
    // must be escaped. The first case has no expectation and passes by halting.
    dir.Write("t.cases", "<ok>\n\"bad\" --expect AC=1\n");
    const ToolResult result = RunTool(dir, {"--each", "--cases", "t.cases", "--report", "junit",
                                            "--report-file", "r.xml", "a&b.asm"});
    EXPECT_EQ(result.status, 4);
    EXPECT_EQ(result.out,
              "a&b.asm: PASS <ok>\na&b.asm: FAIL \"bad\": expect AC = 000, want 001\n"
              "summary: 1 file, 2 cases: 1 passed, 1 failed, 0 did not halt; 0 files with "
              "complaints\n");
    // A passed case is an empty element, while a failed one holds its failure with the message of
    // the text line. The text lines keep the names unescaped; escaping belongs to the XML alone.
    EXPECT_EQ(dir.Read("r.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<testsuites name=\"torvex-asm\" tests=\"2\" failures=\"1\" errors=\"0\">\n"
              "  <testsuite name=\"a&amp;b.asm\" tests=\"2\" failures=\"1\" errors=\"0\" "
              "skipped=\"0\">\n"
              "    <properties>\n"
              "      <property name=\"complaints\" value=\"0\"/>\n"
              "      <property name=\"warnings\" value=\"0\"/>\n"
              "      <property name=\"points\" value=\"1\"/>\n"
              "      <property name=\"max_points\" value=\"2\"/>\n"
              "    </properties>\n"
              "    <testcase name=\"&lt;ok&gt;\" classname=\"a&amp;b.asm\"/>\n"
              "    <testcase name=\"&quot;bad&quot;\" classname=\"a&amp;b.asm\">\n"
              "      <failure type=\"wrong result\" message=\"expect AC = 000, want 001\"/>\n"
              "    </testcase>\n"
              "  </testsuite>\n"
              "</testsuites>\n");
}

// A name may hold any byte. XML 1.0 has no place for the C0 controls but tab, LF and CR, nor
// for U+FFFE and U+FFFF, valid UTF-8 as they are: JUnit shows each as \xHH a byte, as the text
// lines show a control, so that the report still parses; the JSON keeps the bytes.
TEST(Class, JunitShowsWhatXmlCannotHoldAndJsonKeepsIt) {
    struct Row {
        const char* name;
        std::string bytes;  // in a file name and a case name
        std::string shown;  // in the XML
    };
    // The kept rows guard against replacing too much. U+FFFD is EF BF BD and differs from U+FFFE,
    // EF BF BE, only in its last byte, so a test of the first two bytes would wrongly catch it.
    // U+FFEF, EF BF AF, shares those two bytes as well.
    const std::vector<Row> rows = {
        {"U+FFFE", "\xEF\xBF\xBE", "\\xef\\xbf\\xbe"},
        {"U+FFFF", "\xEF\xBF\xBF", "\\xef\\xbf\\xbf"},
        {"a C0 control", "\x01", "\\x01"},
        {"ESC", "\x1B", "\\x1b"},
        {"U+FFFD, which XML allows, kept", "\xEF\xBF\xBD", "\xEF\xBF\xBD"},
        {"U+FFEF, a near miss, kept", "\xEF\xBF\xAF", "\xEF\xBF\xAF"},
        {"DEL and a C1 control, which XML 1.0 allows, kept", "\x7F\xC2\x85", "\x7F\xC2\x85"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchDir dir;
        // The bytes are joined to the letters at run time because a hexadecimal escape in a
        // literal takes in every hex digit that follows: writing the control byte 01 and the b in
        // one literal would make them a single escape.
        const std::string file = "a" + row.bytes + "b.asm";
        const std::string name = "c" + row.bytes + "d";
        dir.Write(file, "        HLT\n");
        dir.Write("t.cases", name + " --expect AC=1\n");
        const ToolResult xml = RunTool(dir, {"--each", "--cases", "t.cases", "--report", "junit",
                                             "--report-file", "r.xml", file});
        EXPECT_EQ(xml.status, 4);
        const std::string report = dir.Read("r.xml");
        const std::string shownFile = "a" + row.shown + "b.asm";
        EXPECT_NE(report.find("<testsuite name=\"" + shownFile + "\""), std::string::npos)
            << report;
        // The searched text ends in > and not in />, so it matches only a testcase with something
        // inside. That is why the case expects AC=1, which a lone HLT does not give: the failure
        // element has to be there.
        EXPECT_NE(
            report.find("<testcase name=\"c" + row.shown + "d\" classname=\"" + shownFile + "\">"),
            std::string::npos)
            << report;

        const ToolResult json = RunTool(dir, {"--json", "--cases", "t.cases", file});
        // The parser is strict: it throws on a raw control character inside a string and on
        // invalid UTF-8. The output must therefore escape the control bytes, and parsing brings
        // back the original bytes for the comparisons.
        const nlohmann::json object = nlohmann::json::parse(json.out);
        EXPECT_EQ(object["files"][0]["name"], file);
        EXPECT_EQ(object["cases"][0]["name"], name);
    }
}

// A program that only assembles is one testcase, and its complaints fail it, as they fail the
// exit status: a CI server shows it red, with the complaints as they were reported.
TEST(Class, JunitComplaintsFailTheAssemblysTestcase) {
    ScratchDir dir;
    dir.Write("bad.asm", "        HLT\n        JMP 20\n        JMP 21\n");
    dir.Write("good.asm", "        HLT\n");
    // Neither --run, --expect nor --cases is given, so nothing is executed and each file has the
    // single testcase named assembly. Without --report-file the report goes to standard output.
    const ToolResult result = RunTool(dir, {"--each", "--report", "junit", "bad.asm", "good.asm"});
    EXPECT_EQ(result.status, 1);
    // The failures attribute counts testcases and not complaints: bad.asm has two complaints but
    // one failure, whose text lists both. There are no points properties here, since no cases were
    // graded.
    EXPECT_EQ(result.out,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<testsuites name=\"torvex-asm\" tests=\"2\" failures=\"1\" errors=\"0\">\n"
              "  <testsuite name=\"bad.asm\" tests=\"1\" failures=\"1\" errors=\"0\" "
              "skipped=\"0\">\n"
              "    <properties>\n"
              "      <property name=\"complaints\" value=\"2\"/>\n"
              "      <property name=\"warnings\" value=\"0\"/>\n"
              "    </properties>\n"
              "    <testcase name=\"assembly\" classname=\"bad.asm\">\n"
              "      <failure type=\"complaints\" message=\"2 complaints\">"
              "bad.asm:2: Operand not on current page (000)\n"
              "            JMP 20\n"
              "bad.asm:3: Operand not on current page (000)\n"
              "            JMP 21\n"
              "</failure>\n"
              "    </testcase>\n"
              "  </testsuite>\n"
              "  <testsuite name=\"good.asm\" tests=\"1\" failures=\"0\" errors=\"0\" "
              "skipped=\"0\">\n"
              "    <properties>\n"
              "      <property name=\"complaints\" value=\"0\"/>\n"
              "      <property name=\"warnings\" value=\"0\"/>\n"
              "    </properties>\n"
              "    <testcase name=\"assembly\" classname=\"good.asm\"/>\n"
              "  </testsuite>\n"
              "</testsuites>\n");
}

// --each DIR grades every source in the folder, upper-case names too, in the order of their
// names, and only those: a shell's glob would skip the .ASM.
TEST(Class, EachFolderGradesEverySourceInIt) {
    ScratchDir dir;
    std::filesystem::create_directory(dir.Path("class"));
    // Written out of order so that the sorted result cannot come from the order of creation. The
    // expected order is by byte value, which puts A.ASM before b.asm. The mixed-case x.Asm is left
    // out just like the text file and the d.asm~ copy.
    for (const char* name : {"b.asm", "A.ASM", "c.asm", "notes.txt", "d.asm~", "x.Asm"})
        dir.Write(std::string("class/") + name, "        HLT\n");
    std::filesystem::create_directory(dir.Path("empty"));
    // The slash after class is not doubled in the printed names. The folder empty adds no line and
    // no file to the count. The last b.asm is looked for beside the folder, not in it, so it is
    // reported as not found, and this alone makes the status 4.
    const ToolResult result = RunTool(dir, {"--each", "--run", "class/", "empty", "b.asm"});
    EXPECT_EQ(result.out,
              "class/A.ASM: PASS\nclass/b.asm: PASS\nclass/c.asm: PASS\n"
              "b.asm: ERROR: No such file or directory\n"
              "summary: 4 files, 4 cases: 3 passed, 0 failed, 0 did not halt, 1 not run; 0 files "
              "with complaints, 1 file not read\n");
    EXPECT_EQ(result.status, 4);
}

// - is standard input wherever a source is read: a program, one of several, a case file.
TEST(Class, DashIsStandardInput) {
    struct Row {
        const char* name;
        std::vector<std::string> args;
        std::string input;
        int status;
        std::string out;
    };
    // The second row gives no instruction limit, so the endless JMP stops at the tool's default of
    // 100000. Its lines show standard input under the name -, just as it was given. In the third
    // row the cases come from standard input while the program is an ordinary file.
    const std::vector<Row> rows = {
        {"a program",
         {"--run", "-"},
         "        IAC\n        HLT\n",
         0,
         "PC=002 MA=001 MB=361 AC=001\ninstructions=2 halted=yes\n"},
        {"one of --each",
         {"--each", "--run", "-", "a.asm"},
         "        JMP .\n",
         4,
         "-: NO HALT: 100000 instructions\na.asm: PASS\nsummary: 2 files, 2 cases: 1 passed, 0 "
         "failed, 1 did not halt; 0 files with complaints\n"},
        {"a case file",
         {"--cases", "-", "a.asm"},
         "one --expect AC=0\ntwo --expect AC=1\n",
         4,
         "PASS one\nFAIL two: expect AC = 000, want 001\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchDir dir;
        dir.Write("a.asm", "        HLT\n");
        // RunningTool is used because the text must be handed to the tool's standard input after
        // it has started and before its result is collected.
        RunningTool tool(dir, row.args);
        tool.Input(row.input);
        const ToolResult result = tool.Finish();
        EXPECT_EQ(result.status, row.status) << result.err;
        EXPECT_EQ(result.out, row.out);
    }
}

// A case may be worth more than one point: the summary then tells the points, and the
// reports for tools give them always.
TEST(Class, PointsAddUpInTheSummaryAndTheReports) {
    ScratchDir dir;
    dir.Write("prod.asm", kProduct[0].second);
    dir.Write("bad.asm", "        HLT\n");
    // The cases are worth 1, 3 and 0 points, so a program can earn 4 and the two together 8. The
    // product program earns its full 4 although the case none fails, since that case is worth
    // nothing; it still counts as failed.
    dir.Write("t.cases",
              "small --set A=2 --set B=3 --expect PROD=6\n"
              "big --points 3 --set A=6 --set B=7 --expect PROD=52\n"
              "none --points 0 --expect PROD=1\n");
    const ToolResult text = RunTool(dir, {"--each", "--cases", "t.cases", "prod.asm", "bad.asm"});
    EXPECT_EQ(text.status, 4);
    // bad.asm has no labels, so its cases fail at the first option that names one: --set for small
    // and big, --expect for none. They count as failed and not as not run, because the file itself
    // was read and assembled.
    EXPECT_EQ(text.out,
              "prod.asm: PASS small\nprod.asm: PASS big\n"
              "prod.asm: FAIL none: expect PROD (014) = 000, want 001\n"
              "bad.asm: FAIL small: --set: no label 'A' in the symbol table\n"
              "bad.asm: FAIL big: --set: no label 'A' in the symbol table\n"
              "bad.asm: FAIL none: --expect: no label 'PROD' in the symbol table\n"
              "summary: 2 files, 6 cases: 2 passed, 4 failed, 0 did not halt; 4 of 8 points; 0 "
              "files with complaints\n");
    const ToolResult csv =
        RunTool(dir, {"--each", "--cases", "t.cases", "--report", "csv", "prod.asm", "bad.asm"});
    // The 26 instructions of big can be checked by hand: four before the loop, six passes of three
    // instructions, a seventh of two because ISZ skips the jump, then the DCA and the HLT, so 4 +
    // 18 + 2 + 2.
    EXPECT_NE(csv.out.find("prod.asm,big,PASS,,26,0,3\r\n"), std::string::npos) << csv.out;
    EXPECT_NE(csv.out.find("prod.asm,,TOTAL,4 of 4 points,,0,4\r\n"), std::string::npos);
    EXPECT_NE(csv.out.find("bad.asm,,TOTAL,0 of 4 points,,0,0\r\n"), std::string::npos);
    const ToolResult junit = RunTool(dir, {"--cases", "t.cases", "--report", "junit", "prod.asm"});
    EXPECT_NE(junit.out.find("<property name=\"points\" value=\"4\"/>\n      <property "
                             "name=\"max_points\" value=\"4\"/>"),
              std::string::npos)
        << junit.out;
    // Run without --each, which this report does not allow. The results are parsed and looked up
    // by key, so their layout may change without breaking the test.
    const ToolResult gradescope =
        RunTool(dir, {"--cases", "t.cases", "--report", "gradescope", "prod.asm"});
    const nlohmann::json results = nlohmann::json::parse(gradescope.out);
    // The tests stand in the order of the case file, so index 1 is big with its 3 points and index
    // 2 is none. The output field carries the text line of a single program, without a file name
    // in front.
    EXPECT_EQ(results["score"], 4);
    EXPECT_EQ(results["tests"][1]["max_score"], 3);
    EXPECT_EQ(results["tests"][2]["output"], "FAIL none: expect PROD (014) = 000, want 001");
}

}  // namespace
}  // namespace torvex::test
