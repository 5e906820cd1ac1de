// torvex-asm as scripts and students use it: the built program, run on small sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Golden.h"
#include "ToolRun.h"
#include "memfile/MemoryImage.h"

namespace torvex::test {
namespace {

// Runs the built torvex-asm on small sources and compares its exit status, standard output,
// standard error and written image with exact expected text. Cases that need nothing more than
// that comparison are rows of one table; tests that need a saved image, a partial match or
// generated input drive RunTool themselves in a ScratchDir. The golden test builds its expected
// reports and memory from the annotated lines, then assembles the same file. The program below
// fills words 000 to 003 with 350, 043, 361 and 005, so a run halts after three instructions with
// AC=005.
constexpr const char* kAddFive = "        CLA\n        TAD X\n        HLT\nX,      5\n";

const std::vector<ToolCase> kCases = {
    {"listing shows the final words, text a word a line, symbols in order, nothing pending",
     {{"prog.asm", "/ note\nSTART,  TAD A\nMSG,    'OK!'\n        JMP START\nA,      5\n"}},
     {"-l", "prog.asm"},
     0,
     "         / note\n"
     "000 045  START,  TAD A\n"
     "001 017  MSG,    'OK!'\n"
     "002 013\n"
     "003 041\n"
     "004 240          JMP START\n"
     "005 005  A,      5\n"
     "\n"
     "Symbol table:\n"
     "  START  000\n"
     "  MSG    001\n"
     "  A      005\n"
     "Pending references:\n"
     "  (none)\n",
     ""},
    {"listing names the references still pending, an empty operand too",
     {{"prog.asm", "        TAD\n\n        JMP NOWHERE\nLATER,  0\n"}},
     {"--listing", "prog.asm"},
     0,
     "000 040          TAD\n"
     "\n"
     "001 240          JMP NOWHERE\n"
     "002 000  LATER,  0\n"
     "\n"
     "Symbol table:\n"
     "  LATER  002\n"
     "Pending references:\n"
     "  (empty)  000\n"
     "  NOWHERE  001\n",
     ""},
    {"run ends at HLT with the result lines last",
     {{"prog.asm", kAddFive}},
     {"--run", "prog.asm"},
     0,
     "PC=003 MA=002 MB=361 AC=005\ninstructions=3 halted=yes\n",
     ""},
    {"run from --start",
     {{"prog.asm", "        HLT\n        CLA,IAC\n        HLT\n"}},
     {"--run", "--start", "1", "prog.asm"},
     0,
     "PC=003 MA=002 MB=361 AC=001\ninstructions=2 halted=yes\n",
     ""},
    {"a HLT that is the last instruction allowed still halts",
     {{"prog.asm", kAddFive}},
     {"--run", "--max-instructions=3", "prog.asm"},
     0,
     "PC=003 MA=002 MB=361 AC=005\ninstructions=3 halted=yes\n",
     ""},
    {"the instruction limit without HLT is status 3, above reports",
     {{"prog.asm", "LOOP,   JMP LOOP\n        JMP 20\n"}},
     {"--run", "--max-instructions", "10", "prog.asm"},
     3,
     "PC=000 MA=000 MB=000 AC=000\ninstructions=10 halted=no\n",
     "prog.asm:2: Operand not on current page (000)\n            JMP 20\n"},
    {"trace names each major state, the registers after it and what it did",
     {{"prog.asm",
       "        TAD I P\n        SZA\n        HLT\n        HLT\nP,      X\nX,      0\n"}},
     {"--run", "--trace", "prog.asm"},
     0,
     "FETCH   TAD I   PC=001 MA=000 MB=004 AC=000  "
     "MA<-PC, PC+1, MB<-M[MA], MB<-page+offset, indirect\n"
     "DEFER   TAD I   PC=001 MA=004 MB=005 AC=000  MA<-MB, MB<-M[MA]\n"
     "EXECUTE TAD I   PC=001 MA=005 MB=005 AC=000  MA<-MB, AC<-AC+M[MA]\n"
     "FETCH   SZA     PC=002 MA=001 MB=370 AC=000  MA<-PC, PC+1, MB<-M[MA]\n"
     "EXECUTE SZA     PC=003 MA=001 MB=370 AC=000  test AC=0, skip: PC+1\n"
     "FETCH   HLT     PC=004 MA=003 MB=361 AC=000  MA<-PC, PC+1, MB<-M[MA]\n"
     "EXECUTE HLT     PC=004 MA=003 MB=361 AC=000  RUN off\n"
     "PC=004 MA=003 MB=361 AC=000\n"
     "instructions=3 halted=yes\n",
     ""},
    {"trace notes an ISZ skip, the return address of JMS and an indirect return",
     {{"prog.asm",
       "        ISZ X\n        HLT\n        JMS S\n        HLT\nS,      0\n        JMP I S\n"
       "X,      377\n"}},
     {"--run", "--trace", "prog.asm"},
     0,
     "FETCH   ISZ     PC=001 MA=000 MB=006 AC=000  MA<-PC, PC+1, MB<-M[MA], MB<-page+offset\n"
     "EXECUTE ISZ     PC=002 MA=006 MB=000 AC=000  MA<-MB, MB<-M[MA]+1, M[MA]<-MB, MB=0: PC+1\n"
     "FETCH   JMS     PC=003 MA=002 MB=004 AC=000  MA<-PC, PC+1, MB<-M[MA], MB<-page+offset\n"
     "EXECUTE JMS     PC=005 MA=004 MB=003 AC=000  MA<-MB, MB<-PC, M[MA]<-MB, PC<-MA+1\n"
     "FETCH   JMP I   PC=006 MA=005 MB=004 AC=000  "
     "MA<-PC, PC+1, MB<-M[MA], MB<-page+offset, indirect\n"
     "DEFER   JMP I   PC=006 MA=004 MB=003 AC=000  MA<-MB, MB<-M[MA]\n"
     "EXECUTE JMP I   PC=003 MA=003 MB=003 AC=000  MA<-MB, PC<-MA\n"
     "FETCH   HLT     PC=004 MA=003 MB=361 AC=000  MA<-PC, PC+1, MB<-M[MA]\n"
     "EXECUTE HLT     PC=004 MA=003 MB=361 AC=000  RUN off\n"
     "PC=004 MA=003 MB=361 AC=000\n"
     "instructions=4 halted=yes\n",
     ""},
    {"keys: LOAD ADDR, then each word with its switches, 1 down",
     {{"prog.asm", kAddFive}},
     {"--keys", "prog.asm"},
     0,
     "LOAD ADDR ^^^^^^^^ 000\n"
     "000 vvv^v^^^ 350 DEP\n"
     "001 ^^v^^^vv 043 DEP\n"
     "002 vvvv^^^v 361 DEP\n"
     "003 ^^^^^v^v 005 DEP\n",
     ""},
    {"an empty file stores nothing and has nothing to key in",
     {{"prog.asm", ""}},
     {"--keys", "prog.asm"},
     0,
     "",
     ""},
    {"lines end at CR LF, CR or LF, and are numbered so",
     {{"prog.asm", "        CLA\r\n\r        JMP 20\n        JMP 20\r"}},
     {"prog.asm"},
     1,
     "",
     "prog.asm:3: Operand not on current page (000)\n            JMP 20\n"
     "prog.asm:4: Operand not on current page (000)\n            JMP 20\n"},
    {"no source file",
     {{"prog.asm", ""}},
     {},
     2,
     "",
     "torvex-asm: no source file given\nTry 'torvex-asm --help'.\n"},
    {"a second source file that cannot be read",
     {{"prog.asm", ""}},
     {"prog.asm", "other.asm"},
     2,
     "",
     "torvex-asm: other.asm: No such file or directory\n"},
    {"unknown option",
     {{"prog.asm", ""}},
     {"--fast", "prog.asm"},
     2,
     "",
     "torvex-asm: unknown option '--fast'\nTry 'torvex-asm --help'.\n"},
    {"start address beyond memory",
     {{"prog.asm", ""}},
     {"--run", "--start", "400", "prog.asm"},
     2,
     "",
     "torvex-asm: --start needs an octal address from 0 to 377, not '400'\n"
     "Try 'torvex-asm --help'.\n"},
    {"start address not octal",
     {{"prog.asm", ""}},
     {"--run", "--start=8", "prog.asm"},
     2,
     "",
     "torvex-asm: --start needs an octal address from 0 to 377, not '8'\n"
     "Try 'torvex-asm --help'.\n"},
    {"instruction count not decimal",
     {{"prog.asm", ""}},
     {"--run", "--max-instructions", "-1", "prog.asm"},
     2,
     "",
     "torvex-asm: --max-instructions needs a decimal count, not '-1'\n"
     "Try 'torvex-asm --help'.\n"},
    {"a value missing at the end",
     {{"prog.asm", ""}},
     {"prog.asm", "-o"},
     2,
     "",
     "torvex-asm: -o needs a value\nTry 'torvex-asm --help'.\n"},
    {"an unknown option before --help is still bad usage",
     {{"prog.asm", ""}},
     {"--bogus", "--help"},
     2,
     "",
     "torvex-asm: unknown option '--bogus'\nTry 'torvex-asm --help'.\n"},
    {"trace without run",
     {{"prog.asm", ""}},
     {"--trace", "prog.asm"},
     2,
     "",
     "torvex-asm: --trace, --start and --max-instructions need --run\n"
     "Try 'torvex-asm --help'.\n"},
};

TEST(TorvexAsm, OutputAndExitStatus) {
    CheckToolCases(kCases);
}

TEST(TorvexAsm, HelpPrintsUsageAndSucceeds) {
    ScratchDir dir;
    const ToolResult help = RunTool(dir, {"--help"});
    EXPECT_EQ(help.status, 0);
    // With position 0, rfind can match at the very start and nowhere else, so this checks the
    // first line of the help and leaves the wording after it free to change.
    EXPECT_EQ(help.out.rfind("Usage: torvex-asm [OPTION]... FILE.ASM...\n", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");
}

TEST(TorvexAsm, UnreadableSourceGivesTheSystemsReason) {
    ScratchDir dir;
    const ToolResult result = RunTool(dir, {"--run", "-o", "out.img", "missing.asm"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "torvex-asm: missing.asm: No such file or directory\n");
    // The source fails before anything is saved, so a script does not find an image from a failed
    // call. The empty output above likewise shows that --run printed no registers.
    EXPECT_FALSE(std::filesystem::exists(dir.Path("out.img")));
}

// The 1280-byte image File > Save writes, from the words given for the first addresses.
std::string Image(const std::vector<const char*>& words) {
    std::string image;
    // Each of the 256 words takes five bytes, three octal digits and CR LF, which makes the 1280.
    // Addresses past the end of the list read 000, so a caller gives just the leading words.
    for (std::size_t address = 0; address < 256; ++address)
        image += std::string(address < words.size() ? words[address] : "000") + "\r\n";
    return image;
}

// Each golden source as torvex-asm assembles it: the reports its lines expect, each as
// FILE:LINE: MESSAGE and the line as typed, and an image, written despite them, of the words
// its lines expect and zeros everywhere else. Saved with a UTF-8 byte-order mark in front, as
// some editors write it, it gives exactly the same.
TEST(TorvexAsm, GoldenSourcesReportAndStoreAsTheirLinesExpect) {
    const auto files = GoldenFiles();
    // Without this, a wrong folder or an empty one would let the loop below pass having checked
    // nothing.
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        const std::string name = file.filename().string();
        SCOPED_TRACE(name);
        std::string reports;
        Memory memory{};
        int number = 0;
        for (const GoldenLine& line : ReadGolden(file)) {
            // Counted before the reports are built, so the first line is 1, as in the tool's own
            // messages.
            ++number;
            // Stores go in before words, so where both name one address on a line the word is what
            // remains. A later line likewise overwrites an earlier one.
            for (const Store& s : line.expected.stores)
                memory.Store(s.address, s.word);
            for (const Store& w : line.expected.words)
                memory.Store(w.address, w.word);
            // The expected text grows in line order and is compared whole, so the order of the
            // reports matters as well as their content.
            for (const std::string& message : line.expected.reports)
                reports += name + ":" + std::to_string(number) + ": " + message + "\n    " +
                           line.text + "\n";
        }
        // A golden file that yields no lines would otherwise be compared with an all-zero image
        // and no reports, and could pass unnoticed.
        ASSERT_GT(number, 0);
        for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
            SCOPED_TRACE(mark.empty() ? "as it is" : "after a byte-order mark");
            // Made anew for each pass, so the image of the first pass cannot stand in for one the
            // second failed to write.
            ScratchDir dir;
            std::filesystem::copy_file(file, dir.Path("copy"));
            // The marked text must be saved under the golden file's own name, because the expected
            // reports begin with that name.
            dir.Write(name, mark + dir.Read("copy"));
            const ToolResult result = RunTool(dir, {"-o", "image.img", name});
            EXPECT_EQ(result.status, reports.empty() ? 0 : 1);
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(result.err, reports);
            // Checked whether the status was 0 or 1: complaints do not stop the image from being
            // written.
            EXPECT_EQ(dir.Read("image.img"), memfile::MemoryImageText(memory));
        }
    }
}

TEST(TorvexAsm, ImageAfterARunHoldsWhatTheProgramStored) {
    ScratchDir dir;
    dir.Write("prog.asm", "        CLA,CMA\n        DCA X\n        HLT\nX,      0\n");
    const ToolResult result = RunTool(dir, {"--run", "-o", "run.img", "prog.asm"});
    EXPECT_EQ(result.status, 0);
    // CLA,CMA leaves 377 in AC and DCA X stores it at 003, where assembly had put 000. The last
    // word being 377 therefore shows that the image is taken after the run, while the first three
    // are still the code as assembled.
    EXPECT_EQ(dir.Read("run.img"), Image({"354", "143", "361", "377"}));
}

TEST(TorvexAsm, UnwritableImageIsStatus2AboveTheLimitAndReports) {
    ScratchDir dir;
    dir.Write("prog.asm", "LOOP,   JMP LOOP\n        JMP 20\n");
    // Three outcomes meet here: JMP 20 is a complaint (1 by itself), the endless loop reaches its
    // limit (3) and the image's folder does not exist (2). The 2 must win.
    const ToolResult result = RunTool(
        dir, {"--run", "--max-instructions", "5", "-o", "no/such/folder/x.img", "prog.asm"});
    EXPECT_EQ(result.status, 2);
    // Searched for and not compared whole, since standard error also carries the complaint about
    // JMP 20.
    EXPECT_NE(result.err.find("torvex-asm: no/such/folder/x.img: No such file or directory\n"),
              std::string::npos)
        << result.err;
    // The run's result is still printed although the image could not be saved.
    EXPECT_NE(result.out.find("instructions=5 halted=no\n"), std::string::npos) << result.out;
}

// A held line of megabytes comes back from the spool's file a piece of 1 MiB at a time (its
// bytes start after a 16-byte header): the listing shows it as it would show it whole, a
// control character written in UTF-8 and a character of three bytes across two pieces too.
TEST(TorvexAsm, AListedLineReadBackInPiecesIsShownAsAWhole) {
    constexpr std::size_t kMiB = 1024 * 1024;
    // The slash opens a comment, so the megabytes that follow are listed but do not change the
    // word stored. The two strings grow together: the bytes of the source, and what the listing
    // should print for them.
    std::string line = "TAD X /";
    std::string shown = line;
    const auto add = [&](std::string_view bytes, std::string_view visible) {
        line += bytes;
        shown += visible;
    };
    // Pads the line with plain letters to an exact length. The size must not be below the present
    // length, or the unsigned subtraction wraps round to a huge count.
    const auto fillTo = [&](std::size_t size) {
        const std::size_t n = size - line.size();
        add(std::string(n, 'A'), std::string(n, 'A'));
    };
    fillTo(kMiB - 17);  // the last byte of the first piece
    // The 16-byte header puts line offset kMiB - 17 at file offset kMiB - 1, so 0xC2 ends one
    // piece and 0x85 begins the next. Together they are the control character U+0085, and both
    // bytes must be escaped.
    add("\xC2\x85", "\\xc2\\x85");
    fillTo(2 * kMiB - 17);
    // The literals are split because a hex escape takes as many hex digits as follow it, and the
    // letter A is one.
    add("\xC2"
        "A",
        "\xC2"
        "A");  // no control: the 0xC2 stands
    fillTo(3 * kMiB - 17);
    // The first 0xC2 ends a piece and is followed by another lead byte, so it stands as it is. The
    // second pairs with 0x9F as the control U+009F and is escaped, as is the ESC after it.
    add("\xC2\xC2\x9F\x1B", "\xC2\\xc2\\x9f\\x1b");
    fillTo(4 * kMiB - 18);
    // One byte earlier than the others, hence 18. The final 0x9B belongs to the character and must
    // not be taken for the lone control that the next call adds.
    add("\xE2\x80\x9B", "\xE2\x80\x9B");  // U+201B, two bytes in one piece and one in the next
    add("\x9B", "\\x9b");                 // a lone 8-bit CSI
    fillTo(5 * kMiB);
    // No byte follows to decide whether this begins a control, so it has to be shown when the line
    // ends and not be held back or lost.
    add("\xC2", "\xC2");  // last of all, alone
    ScratchDir dir;
    dir.Write("long.asm", line + "\nX, 0\n");
    const ToolResult r = RunTool(dir, {"-l", "long.asm"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // X is the second word, at 001, so TAD X is stored as 041.
    const std::string expected = "000 041  " + shown +
                                 "\n001 000  X, 0\n\nSymbol table:\n  X  001\n"
                                 "Pending references:\n  (none)\n";
    const auto differ = std::ranges::mismatch(r.out, expected);
    // Compared as a plain truth value, since EXPECT_EQ would print both strings of megabytes on
    // failure. The message gives the first differing byte and 40 characters from there; if the
    // output merely stops short, that offset is its length and substr returns an empty string.
    EXPECT_TRUE(r.out == expected)
        << "from byte " << differ.in1 - r.out.begin() << ": "
        << r.out.substr(static_cast<std::size_t>(differ.in1 - r.out.begin()), 40);
}

}  // namespace
}  // namespace torvex::test
