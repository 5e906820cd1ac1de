// torvex-asm as a grading tool: several files, fills, --set/--reg/--expect, warnings and the
// exit status, run as a program on small sources.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolRun.h"
#include "memfile/MemoryImage.h"
#include "processor/Processor.h"
#include "words/OctalText.h"

namespace torvex::test {
namespace {

std::string Usage(const std::string& message) {
    return "torvex-asm: " + message + "\nTry 'torvex-asm --help'.\n";
}

// A one-line program given bad arguments: status 2, nothing on standard output, and the usage
// error on standard error.
ToolCase Refused(const char* name, const std::vector<std::string>& args,
                 const std::string& message) {
    return {name, {{"prog.asm", "        HLT\n"}}, args, 2, "", Usage(message)};
}

std::string Repeat(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += line;
    return text;
}

// The first file uses names the second defines; each file's complaints name it, and a page
// error of a completed reference names the line of the label.
const Files kTwoFiles = {
    {"a.asm",
     "START,  CLA\n"
     "        TAD A\n"
     "        TAD B\n"
     "        DCA PROD\n"
     "        JMP FAR\n"
     "        JMP 20\n"},
    {"b.asm",
     "A,      5\n"
     "B,      7\n"
     "PROD,   0\n"
     "MSG,    \"ABCDEFG\"\n"
     "FAR,    HLT\n"
     "        JMP START\n"},
};

// JMP 20 sits at 005, on page 000, and is refused as it is read. JMP FAR at 004 can be judged only
// once FAR has an address: the seven words of MSG take 011 to 017, which pushes FAR to 020, on the
// next page. JMP START stands at 021 and aims back at 000.
constexpr const char* kTwoFilesReports =
    "a.asm:6: Operand not on current page (000)\n"
    "            JMP 20\n"
    "b.asm:5: Operand at addr 004 not on current page (020)\n"
    "    FAR,    HLT\n"
    "b.asm:6: Operand not on current page (020)\n"
    "            JMP START\n";

// The files are assembled in the order given, so b.asm goes on at 006 where a.asm stopped. The
// listing shows finished words: TAD A is 046, its code 040 plus the 006 that came later, while the
// three refused jumps keep the bare 240. In the last case main.asm is named again after the
// missing file, yet its complaint appears once, because the work stops at the file that fails.
TEST(Grading, SeveralFilesShareLabelsPendingReferencesAndTheLocationCounter) {
    CheckToolCases({
        {"labels and references carry over; complaints name their own file",
         kTwoFiles,
         {"-l", "a.asm", "b.asm"},
         1,
         "000 350  START,  CLA\n"
         "001 046          TAD A\n"
         "002 047          TAD B\n"
         "003 150          DCA PROD\n"
         "004 240          JMP FAR\n"
         "005 240          JMP 20\n"
         "006 005  A,      5\n"
         "007 007  B,      7\n"
         "010 000  PROD,   0\n"
         "011 001  MSG,    \"ABCDEFG\"\n"
         "012 002\n013 003\n014 004\n015 005\n016 006\n017 007\n"
         "020 361  FAR,    HLT\n"
         "021 240          JMP START\n"
         "\n"
         "Symbol table:\n"
         "  START  000\n  A      006\n  B      007\n  PROD   010\n  MSG    011\n  FAR    020\n"
         "Pending references:\n"
         "  (none)\n",
         kTwoFilesReports},
        {"a name pending in the first file is not a warning when the second defines it",
         kTwoFiles,
         {"-W", "a.asm", "b.asm"},
         1,
         "",
         kTwoFilesReports},
        {"in the other order the names are used after their definition",
         {{"main.asm", "        CLA\n        TAD X\n"}, {"data.asm", "        HLT\nX,      6\n"}},
         {"--run", "main.asm", "data.asm"},
         0,
         "PC=003 MA=002 MB=361 AC=006\ninstructions=3 halted=yes\n",
         ""},
        {"a file that cannot be read stops the work before the run",
         {{"main.asm", "        JMP 20\n"}},
         {"--run", "main.asm", "missing.asm", "main.asm"},
         2,
         "",
         "main.asm:1: Operand not on current page (000)\n            JMP 20\n"
         "torvex-asm: missing.asm: No such file or directory\n"},
    });
}

// PROD <- A x B by repeated addition.
constexpr const char* kProduct =
    "        CLA\n"
    "        TAD B\n"
    "        CMA,IAC\n"
    "        DCA CNT     / CNT = -B\n"
    "LOOP,   TAD A\n"
    "        ISZ CNT\n"
    "        JMP LOOP\n"
    "        DCA PROD\n"
    "        HLT\n"
    "A,      0\n"
    "B,      0\n"
    "CNT,    0\n"
    "PROD,   0\n";
// This is a hint, not an error: it goes to standard error while the status stays 0 if the values
// match.
constexpr const char* kNoRunHint =
    "torvex-asm: --expect without --run: the values are checked after assembly, without a run\n";
// For A=6 and B=7, four instructions set CNT to -7. The loop then takes 7 TAD, 7 ISZ and 6 JMP,
// since ISZ skips the last jump, and DCA and HLT end it: 4 + 20 + 2 = 26. HLT is at 010, so PC
// shows 011, and DCA has left AC at zero. PROD holds 42, which is 052.
constexpr const char* kProductRun = "PC=011 MA=010 MB=361 AC=000\ninstructions=26 halted=yes\n";

// The words given by --set replace what the source stored there. Failed expectations print in
// argument order, and one that holds, such as PC=11, prints nothing. A word is reported the way it
// was asked for: PROD (014) by label, plain 014 by address.
TEST(Grading, SetRegisterAndExpect) {
    // The labels fall at A 011, B 012, CNT 013 and PROD 014, which the cases by address rely on.
    // In the --reg case the run starts at 001, so AC goes from 5 to 010 by adding the 3 at X,
    // while the 7s given to MA and MB are overwritten by the run.
    const Files product = {{"prod.asm", kProduct}};
    CheckToolCases({
        {"labels set and expected",
         product,
         {"--run", "--set", "A=6", "--set=B=7", "--expect", "PROD=52", "prod.asm"},
         0,
         kProductRun,
         ""},
        {"addresses set and expected, in any number of digits",
         product,
         {"--run", "--set", "11=6", "--set", "0012=7", "--expect", "014=52", "prod.asm"},
         0,
         kProductRun,
         ""},
        {"each failed expectation is one line; status 4",
         product,
         {"--run", "--set", "A=6", "--set", "B=7", "--expect", "PROD=50", "--expect", "AC=1",
          "--expect", "PC=11", "--expect", "14=0", "prod.asm"},
         4,
         kProductRun,
         "expect: PROD (014) = 052, want 050\n"
         "expect: AC = 000, want 001\n"
         "expect: 014 = 052, want 000\n"},
        {"without --run the expectations are checked after assembly and --set",
         product,
         {"--set", "A=3", "--expect", "A=3", "--expect", "0=350", "--expect", "PC=0", "prod.asm"},
         0,
         "",
         kNoRunHint},
        {"a label defined twice is set and checked at its latest definition",
         {{"prog.asm", "X,      0\nX,      0\n"}},
         {"--set", "X=7", "--expect", "1=7", "--expect", "0=0", "prog.asm"},
         0,
         "",
         kNoRunHint},
        {"--reg sets AC before the run; PC is --start",
         {{"prog.asm", "        HLT\n        TAD X\n        HLT\nX,      3\n"}},
         {"--run", "--start", "1", "--reg", "AC=5", "--reg", "MA=7", "--reg", "MB=7", "prog.asm"},
         0,
         "PC=003 MA=002 MB=361 AC=010\ninstructions=2 halted=yes\n",
         ""},
        {"the image holds the words set",
         {{"prog.asm", ""}},
         {"--set", "3=12", "-o", "-", "prog.asm"},
         0,
         "000\r\n000\r\n000\r\n012\r\n" + Repeat("000\r\n", 252),
         ""},
        {"a label --set names must be in the symbol table",
         product,
         {"--run", "--set", "PRODX=1", "prod.asm"},
         2,
         "",
         "torvex-asm: --set: no label 'PRODX' in the symbol table\n"},
        {"so must one --expect names, checked before the run",
         product,
         {"--run", "--expect", "prod=1", "prod.asm"},
         2,
         "",
         "torvex-asm: --expect: no label 'prod' in the symbol table\n"},
    });
}

// The form of an argument is checked before its label is looked up: A=400 is refused for its value
// although prog.asm defines no A. What follows an option is its value even when it starts with a
// dash, so --seed -1 gets the message about decimal numbers and not one about an unknown option.
TEST(Grading, EveryKindOfBadArgumentIsAUsageError) {
    CheckToolCases({
        Refused("no =", {"--set", "A", "prog.asm"}, "--set needs WHERE=VALUE, not 'A'"),
        Refused("address beyond memory", {"--set", "400=1", "prog.asm"},
                "--set needs an octal address from 0 to 377 or a label, not '400'"),
        Refused("no address", {"--set", "=1", "prog.asm"},
                "--set needs an octal address from 0 to 377 or a label, not ''"),
        Refused("value beyond a word", {"--set", "A=400", "prog.asm"},
                "--set needs an octal value from 0 to 377, not '400'"),
        Refused("value not octal", {"--set", "A=8", "prog.asm"},
                "--set needs an octal value from 0 to 377, not '8'"),
        Refused("value with a sign", {"--set", "A=-1", "prog.asm"},
                "--set needs an octal value from 0 to 377, not '-1'"),
        Refused("no value", {"--set", "A=", "prog.asm"},
                "--set needs an octal value from 0 to 377, not ''"),
        Refused("--set at the end", {"prog.asm", "--set"}, "--set needs a value"),
        Refused("a register --reg cannot set", {"--run", "--reg", "PC=1", "prog.asm"},
                "--reg needs AC, MA or MB, not 'PC'"),
        Refused("register names are upper case", {"--run", "--reg", "ac=1", "prog.asm"},
                "--reg needs AC, MA or MB, not 'ac'"),
        Refused("--reg without --run", {"--reg", "AC=1", "prog.asm"}, "--reg needs --run"),
        Refused("--reg value", {"--run", "--reg", "AC=1000", "prog.asm"},
                "--reg needs an octal value from 0 to 377, not '1000'"),
        Refused("--expect without =", {"--expect", "AC", "prog.asm"},
                "--expect needs WHAT=VALUE, not 'AC'"),
        Refused("--expect address", {"--expect", "1000=1", "prog.asm"},
                "--expect needs an octal address from 0 to 377, a label, AC, PC, MA or MB, "
                "not '1000'"),
        Refused("--fill mode", {"--fill", "ones", "prog.asm"},
                "--fill needs zero or random, not 'ones'"),
        Refused("--seed without random fill", {"--seed", "5", "prog.asm"},
                "--seed needs --fill random"),
        Refused("--seed not decimal", {"--fill=random", "--seed", "-1", "prog.asm"},
                "--seed needs a decimal number, not '-1'"),
        Refused("--json with a text output", {"--json", "--keys", "prog.asm"},
                "--json replaces -l, --keys and --trace; give one or the other"),
        Refused("--json and an image on standard output",
                {"--json", "-o", "/dev/stdout", "prog.asm"},
                "--json and -o /dev/stdout cannot share standard output"),
        Refused("a negative start address", {"--run", "--start=-1", "prog.asm"},
                "--start needs an octal address from 0 to 377, not '-1'"),
        Refused("a start address with a plus", {"--run", "--start", "+1", "prog.asm"},
                "--start needs an octal address from 0 to 377, not '+1'"),
        Refused("a flag given a value", {"--json=yes", "prog.asm"}, "unknown option '--json=yes'"),
    });
}

// The source line is quoted with its own indentation behind four more spaces. The file name is
// fixed, which is why the warning for more.asm below is spelled out by hand.
std::string Warning(int line, const std::string& message, const std::string& source) {
    return "prog.asm:" + std::to_string(line) + ": warning: " + message + "\n    " + source + "\n";
}

// prog.asm assembled with -W: status 0, nothing on standard output, and on standard error the
// warnings and nothing else.
ToolCase Warned(const char* name, const std::string& source, const std::string& warnings = "") {
    // Leaving out the warnings makes the case a near miss: the empty default demands silence on
    // standard error.
    return {name, {{"prog.asm", source}}, {"-W", "prog.asm"}, 0, "", warnings};
}

TEST(Grading, EachWarningAndItsNearMiss) {
    const std::string zeros = Repeat("0\n", 256);
    // A lone i and a bare 9 are both read as names, yet each gives just its own warning and no
    // second one about a name never defined.
    const std::vector<ToolCase> cases = {
        Warned("a name never defined", "        TAD Prod\nPROD,   0\n",
               Warning(1, "Prod is never defined: the word at 000 keeps its bare code 040",
                       "        TAD Prod")),
        Warned("near miss: defined later", "        TAD PROD\nPROD,   0\n"),
        Warned("near miss: an empty operand is no name", "        TAD\n"),
        {"a lone lowercase i, which also takes the place of the operand",
         {{"prog.asm", "        TAD i X\nX,      0\n"}},
         {"--warnings", "prog.asm"},
         0,
         "",
         Warning(1, "lowercase i after TAD is read as a name, not as I (indirect)",
                 "        TAD i X")},
        Warned("near miss: I", "        TAD I X\nX,      0\n"),
        Warned("near miss: a name beginning with i", "        TAD ix\nix,     0\n"),
        Warned("text after a statement", "        CLA IAC\nA, B, 5\n        'AB'CD\n",
               Warning(1, "text after the statement is ignored: IAC", "        CLA IAC") +
                   Warning(2, "text after the statement is ignored: 5", "A, B, 5") +
                   Warning(3, "text after the statement is ignored: CD", "        'AB'CD") +
                   Warning(2, "B, is never defined: the word at 001 keeps its bare code 000",
                           "A, B, 5")),
        Warned("near miss: combined with a comma, and comments",
               "        CLA,IAC / both\n        JMP .-1 / back\n12/x\n"),
        Warned("a number with an 8 or a 9",
               "        18\n        TAD 19\n        9\n        KRB 28\n",
               Warning(1, "18 is not an octal number: only 1 is read", "        18") +
                   Warning(2, "19 is not an octal number: only 1 is read", "        TAD 19") +
                   Warning(3, "9 is not an octal number: it is read as a name", "        9") +
                   Warning(4, "28 is not an octal number: only 2 is read", "        KRB 28")),
        Warned("near miss: octal numbers, and names holding digits",
               "        17\n        TAD 17\nL8,     0\n        JMP L8\n"),
        {"a word stored beyond memory, once for each file",
         {{"prog.asm", zeros + "1\n'AB'\n"}, {"more.asm", "2\n3\n"}},
         {"-W", "prog.asm", "more.asm"},
         0,
         "",
         Warning(257,
                 "the program is longer than memory: from here on each word replaces the one "
                 "at 377",
                 "1") +
             "more.asm:1: warning: the program is longer than memory: from here on each word "
             "replaces the one at 377\n    2\n"},
        Warned("near miss: memory exactly full", zeros),
        Warned("a label defined twice", "X,      0\nX,      1\n",
               Warning(2, "label X is defined again (it was 000)", "X,      1")),
        Warned("near miss: two labels", "X,      0\nx,      1\n"),
        {"warnings are not printed unless asked for",
         {{"prog.asm", "        CLA IAC\n"}},
         {"prog.asm"},
         0,
         "",
         ""},
        {"--strict counts and prints them",
         {{"prog.asm", "        CLA IAC\n"}},
         {"--strict", "prog.asm"},
         1,
         "",
         Warning(1, "text after the statement is ignored: IAC", "        CLA IAC")},
    };
    CheckToolCases(cases);
}

TEST(Grading, WarningsNeverChangeWhatIsStored) {
    ScratchDir dir;
    // This source sets off the warnings for trailing text, a lone i, the digits 8 and 9, a label
    // defined twice and, with 6 + 260 = 266 words against 256, a program longer than memory.
    dir.Write("prog.asm",
              "        CLA IAC\n        TAD i X\n        18\n        9\nX,      0\nX,      1\n" +
                  Repeat("7\n", 260));
    // The two runs differ only in -W and --strict, so equal listings mean that the checks leave
    // the stored words, the symbols and the pending references alone.
    const ToolResult plain = RunTool(dir, {"-l", "prog.asm"});
    const ToolResult warned = RunTool(dir, {"-l", "-W", "--strict", "prog.asm"});
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(warned.status, 1);
    EXPECT_EQ(warned.out, plain.out);
    // Without this, the comparison above would also pass if no warning had been raised at all.
    EXPECT_NE(warned.err, "");
}

// The ranking is 2, 4, 3, 1, 0: an image that cannot be written, a failed expectation, the
// instruction limit, a complaint or strict warning, and none of these. A higher status does not
// silence the rest: the registers, the complaint and the failed expectation are still printed.
TEST(Grading, ExitStatusTakesTheFirstThatApplies) {
    // The jump to itself at 000 never halts, and JMP 20 at 001 gives the complaint. CLA IAC is
    // worth a warning too, but it stays out of the expected text because the runs of this source
    // have neither -W nor --strict.
    const std::string loop = "LOOP,   JMP LOOP\n        JMP 20\n        CLA IAC\n";
    const Files prog = {{"prog.asm", loop}};
    const std::string limit = "PC=000 MA=000 MB=000 AC=000\ninstructions=5 halted=no\n";
    const std::string complaint =
        "prog.asm:2: Operand not on current page (000)\n"
        "            JMP 20\n";
    CheckToolCases({
        {"complaints: 1", prog, {"prog.asm"}, 1, "", complaint},
        {"the limit over complaints: 3",
         prog,
         {"--run", "--max-instructions=5", "prog.asm"},
         3,
         limit,
         complaint},
        {"a failed expectation over the limit: 4",
         prog,
         {"--run", "--max-instructions=5", "--expect", "AC=1", "prog.asm"},
         4,
         limit,
         complaint + "expect: AC = 000, want 001\n"},
        {"an image not written over everything: 2",
         prog,
         {"--run", "--max-instructions=5", "--expect", "AC=1", "-o", "no/such/x.img", "prog.asm"},
         2,
         limit,
         complaint + "expect: AC = 000, want 001\n"
                     "torvex-asm: no/such/x.img: No such file or directory\n"},
        {"a strict warning alone: 1",
         {{"prog.asm", "        CLA IAC\n"}},
         {"--strict", "prog.asm"},
         1,
         "",
         Warning(1, "text after the statement is ignored: IAC", "        CLA IAC")},
        {"a warning without --strict: 0",
         {{"prog.asm", "        CLA IAC\n"}},
         {"-W", "prog.asm"},
         0,
         "",
         Warning(1, "text after the statement is ignored: IAC", "        CLA IAC")},
    });
}

TEST(Grading, RandomFillIsThePanelsPowerOn) {
    // The expected values come from PowerOn itself, called here in the test, so no random number
    // is written down: the tool must reach the same state from the same seed.
    Processor panel;
    panel.PowerOn(12345);
    ScratchDir dir;
    dir.Write("empty.asm", "");
    dir.Write("hlt.asm", "        HLT\n");

    // An empty source stores no word, so the image on standard output is the fill alone.
    const ToolResult image =
        RunTool(dir, {"--fill", "random", "--seed", "12345", "-o", "-", "empty.asm"});
    EXPECT_EQ(image.status, 0);
    EXPECT_EQ(image.out, memfile::MemoryImageText(panel.memory));
    EXPECT_EQ(image.err, "");

    // Without --run the registers are as power-on left them; with it, PC is the start.
    const ToolResult registers = RunTool(
        dir, {"--fill=random", "--seed=12345", "--expect", "AC=" + OctalText(panel.AC.GetValue()),
              "--expect", "PC=" + OctalText(panel.PC.GetValue()), "--expect",
              "MA=" + OctalText(panel.MA.GetValue()), "--expect",
              "MB=" + OctalText(panel.MB.GetValue()), "empty.asm"});
    // Status 0 means that all four values matched; a mismatch would give 4. Standard error is
    // shown on failure but not compared, since --expect without --run puts its hint there even
    // when the values agree.
    EXPECT_EQ(registers.status, 0) << registers.err;
    const ToolResult run =
        RunTool(dir, {"--fill", "random", "--seed", "12345", "--run", "hlt.asm"});
    // HLT replaces just the word at 000 and leaves AC alone, so AC is the one register here that
    // still depends on the seed.
    EXPECT_EQ(run.out, "PC=001 MA=000 MB=361 AC=" + OctalText(panel.AC.GetValue()) +
                           "\ninstructions=1 halted=yes\n");

    const ToolResult zero = RunTool(dir, {"--fill", "zero", "-o", "-", "empty.asm"});
    EXPECT_EQ(zero.out, memfile::MemoryImageText(Memory{}));
}

TEST(Grading, RandomFillWithoutASeedTellsTheSeedItTook) {
    ScratchDir dir;
    dir.Write("empty.asm", "");
    const ToolResult first = RunTool(dir, {"--fill", "random", "-o", "-", "empty.asm"});
    const std::string prefix = "torvex-asm: --fill random: memory from --seed ";
    // Searching with rfind from position 0 matches only at the very start. ASSERT ends the test on
    // a mismatch, because substr below would throw if the text were shorter than the prefix.
    ASSERT_EQ(first.err.rfind(prefix, 0), 0u) << first.err;
    // After the prefix come the seed and a newline, and the final 1 drops the newline: for a seed
    // of 42, three characters remain and two are taken.
    const std::string seed = first.err.substr(prefix.size(), first.err.size() - prefix.size() - 1);
    const ToolResult again =
        RunTool(dir, {"--fill", "random", "--seed", seed, "-o", "-", "empty.asm"});
    // The tool chose the seed, so the image cannot be known beforehand; replaying the announced
    // seed must give it again.
    EXPECT_EQ(again.out, first.out);
    // A seed given by the user is not announced, so standard error stays empty.
    EXPECT_EQ(again.err, "");
}

}  // namespace
}  // namespace torvex::test
