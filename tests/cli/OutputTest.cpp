// Where torvex-asm's output goes and what it does when that fails: the image never over a
// source, standard output as an image target, cut report lines, output as it arises, and
// write errors.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ToolRun.h"
#include "memfile/MemoryImage.h"

namespace torvex::test {
namespace {

std::string Image(const std::vector<int>& words) {
    Memory memory{};
    for (std::size_t i = 0; i < words.size(); ++i)
        memory.Store(static_cast<int>(i), words[i]);
    return memfile::MemoryImageText(memory);
}

TEST(ImageTarget, AnImageThatWouldReplaceASourceIsRefused) {
    ScratchDir dir;
    const std::string source = "        CLA\n        HLT\n";
    dir.Write("prog.asm", source);
    dir.Write("other.asm", source);
    ASSERT_EQ(::link(dir.Path("prog.asm").c_str(), dir.Path("hard.asm").c_str()), 0);
    ASSERT_EQ(::symlink("prog.asm", dir.Path("soft.asm").c_str()), 0);
    for (const std::string target : {"prog.asm", "./prog.asm", "hard.asm", "soft.asm"}) {
        SCOPED_TRACE(target);
        const ToolResult result = RunTool(dir, {"other.asm", "prog.asm", "-o", target});
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "torvex-asm: -o " + target + " would replace the source prog.asm\n");
        EXPECT_EQ(dir.Read("prog.asm"), source);
    }
    // A file of the same content is another file.
    const ToolResult other = RunTool(dir, {"prog.asm", "-o", "other.asm"});
    EXPECT_EQ(other.status, 0) << other.err;
    EXPECT_EQ(dir.Read("other.asm"), Image({0350, 0361}));
}

TEST(ImageTarget, DashAndOpenDescriptorsAreWrittenThroughNeverReplaced) {
    ScratchDir dir;
    dir.Write("prog.asm", "        HLT\n");
    const std::string listing =
        "000 361          HLT\n\nSymbol table:\n  (none)\nPending references:\n  (none)\n";
    for (const std::string target : {"-", "/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
        SCOPED_TRACE(target);
        // Standard output is a file here: the listing printed there stays, the image follows.
        const ToolResult result = RunTool(dir, {"-l", "-o", target, "prog.asm"});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, listing + Image({0361}));
        EXPECT_EQ(result.err, "");
    }
    const ToolResult closed = RunTool(dir, {"-o", "/dev/fd/9", "prog.asm"});
    EXPECT_EQ(closed.status, 2);
    EXPECT_EQ(closed.err, "torvex-asm: /dev/fd/9: Bad file descriptor\n");
}

// The JSON object and the image in one file would spoil both, by whatever name the image's
// file is given.
TEST(ImageTarget, JsonAndAnImageInTheFileOfStandardOutputAreRefused) {
    ScratchDir dir;
    dir.Write("prog.asm", "        HLT\n");
    for (const std::string target :
         {"/dev/./stdout", "/dev//stdout", "/proc/thread-self/fd/1", "/dev/fd/./1", "out.json"}) {
        SCOPED_TRACE(target);
        const ToolResult result =
            RunToolWritingTo(dir, {"--json", "-o", target, "prog.asm"}, dir.Path("out.json"));
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err,
                  "torvex-asm: --json and -o " + target + " cannot share standard output\n");
        EXPECT_EQ(dir.Read("out.json"), "");
    }
    // Another file, and /dev/null, which keeps nothing, are no clash.
    for (const std::string target : {"image.asm", "/dev/null"}) {
        SCOPED_TRACE(target);
        const ToolResult result =
            RunToolWritingTo(dir, {"--json", "-o", target, "prog.asm"}, "/dev/null");
        EXPECT_EQ(result.status, 0) << result.err;
    }
    EXPECT_EQ(dir.Read("image.asm"), Image({0361}));
}

TEST(ImageTarget, DevStdoutIntoAPipe) {
    ScratchDir dir;
    dir.Write("prog.asm", "        HLT\n");
    const std::string command =
        "cd '" + dir.Path() + "' && '" TORVEX_ASM "' -o /dev/stdout prog.asm";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    EXPECT_EQ(::pclose(pipe), 0);
    EXPECT_EQ(out, Image({0361}));
}

// A label line of 5000 bytes completing three references on another page: each report shows
// the line's first 1000 bytes and how many more there were.
TEST(LongLines, AReportHoldsAndPrintsALongLineCut) {
    ScratchDir dir;
    const std::string name(5000, 'N');
    std::string source;
    for (int i = 0; i < 3; ++i)
        source += "        TAD " + name + "\n";
    for (int i = 3; i < 16; ++i)
        source += "0\n";
    source += name + ",  0\n";
    dir.Write("prog.asm", source);

    const ToolResult result = RunTool(dir, {"prog.asm"});
    EXPECT_EQ(result.status, 1);
    std::string expected;
    for (const char* address : {"000", "001", "002"})
        expected += "prog.asm:17: Operand at addr " + std::string(address) +
                    " not on current page (020)\n    " + name.substr(0, 1000) +
                    " [... 4004 more bytes]\n";
    EXPECT_EQ(result.err, expected);

    // A line of exactly 1000 bytes is shown whole.
    const std::string edge = "        JMP 20 /" + std::string(1000 - 16, 'x');
    dir.Write("edge.asm", edge + "\n");
    EXPECT_EQ(RunTool(dir, {"edge.asm"}).err,
              "edge.asm:1: Operand not on current page (000)\n    " + edge + "\n");
}

// A source read from a pipe: what its first lines cause is printed before the rest arrives.
TEST(Streaming, ReportsAndListingLinesArePrintedAsTheyArise) {
    ScratchDir dir;
    RunningTool tool(dir, {"-l", "/dev/stdin"});
    tool.Input("        JMP 20\n");
    EXPECT_TRUE(tool.WaitFor([&] {
        return tool.ErrSoFar() ==
               "/dev/stdin:1: Operand not on current page (000)\n            JMP 20\n";
    })) << tool.ErrSoFar();
    EXPECT_TRUE(tool.WaitFor([&] { return tool.OutSoFar() == "000 240          JMP 20\n"; }))
        << tool.OutSoFar();
    // A word waiting for a label is listed once the label completes it.
    tool.Input("        TAD X\n");
    tool.Input("X,      7\n");
    EXPECT_TRUE(tool.WaitFor([&] {
        return tool.OutSoFar() ==
               "000 240          JMP 20\n001 042          TAD X\n002 007  X,      7\n";
    })) << tool.OutSoFar();
    const ToolResult result = tool.Finish();
    EXPECT_EQ(result.status, 1);
}

TEST(Streaming, ListingLinesBeyondMemoryShowTheWordLeftAt377) {
    ScratchDir dir;
    std::string source;
    for (int i = 0; i < 255; ++i)
        source += "0\n";
    dir.Write("prog.asm", source + "1\n2\n3\n");
    const ToolResult result = RunTool(dir, {"-l", "prog.asm"});
    EXPECT_EQ(result.status, 0);
    const std::string tail = "376 000  0\n377 003  1\n377 003  2\n377 003  3\n\nSymbol table:";
    EXPECT_NE(result.out.find(tail), std::string::npos)
        << result.out.substr(result.out.size() - 200);
}

// Lines held past the spool's memory come back from its temporary file, those longer than a
// read in pieces; on a terminal, where the reports of the lines after them arrive too, the
// text of each such listing line still arrives in one run, as the whole line was written.
TEST(Streaming, ALongListingLineReadBackInPiecesReachesATerminalInOneRun) {
    ScratchDir dir;
    std::vector<std::string> held;
    std::string source = "        JMP X\n";
    for (std::size_t i = 0; i < 4; ++i) {
        held.push_back("CLA / " + std::string((1 << 20) + 1000 * i + 77, 'q'));
        source += held.back() + "\n";
    }
    source += "X,      HLT\n";
    for (int i = 0; i < 3000; ++i)
        source += "100000 / " + std::string(static_cast<std::size_t>(i % 50), 'z') + "\n";
    dir.Write("prog.asm", source);

    const ToolResult result = RunToolOnOneOutput(dir, {"-l", "prog.asm"});
    EXPECT_EQ(result.status, 1);
    for (std::size_t i = 0; i < held.size(); ++i) {
        const std::string line = "00" + std::to_string(i + 1) + " 350  " + held[i];
        EXPECT_NE(result.out.find(line), std::string::npos) << "line " << i + 2;
    }
}

// Control characters in a source line or a file name reach the terminal shown, not obeyed:
// an escape sequence cannot erase the report above it, a newline cannot forge a report line.
TEST(TerminalText, ControlCharactersInLinesAndNamesAreShownAsEscapes) {
    ScratchDir dir;
    dir.Write("a\nb:1: x.asm", "        JMP 20 /\033[2K\033[1A\tend\n");
    const ToolResult result = RunTool(dir, {"-l", "a\nb:1: x.asm", "missing\033[1A.asm"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err,
              "a\\x0ab:1: x.asm:1: Operand not on current page (000)\n"
              "            JMP 20 /\\x1b[2K\\x1b[1A\tend\n"
              "torvex-asm: missing\\x1b[1A.asm: No such file or directory\n");
    EXPECT_EQ(result.out.substr(0, result.out.find('\n') + 1),
              "000 240          JMP 20 /\\x1b[2K\\x1b[1A\tend\n");
}

TEST(WriteErrors, AFullStandardOutputIsStatus2WithTheReason) {
    ScratchDir dir;
    dir.Write("prog.asm", "        CLA\n        HLT\n");
    const std::vector<std::vector<std::string>> commands = {
        {"-l", "prog.asm"},    {"--keys", "prog.asm"}, {"--run", "--trace", "prog.asm"},
        {"--run", "prog.asm"}, {"--json", "prog.asm"}, {"--help"},
        {"--version"},
    };
    for (const auto& args : commands) {
        SCOPED_TRACE(args.front());
        const ToolResult result = RunToolWritingTo(dir, args, "/dev/full");
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find("No space left on device"), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("write error"), std::string::npos) << result.err;
    }
    const ToolResult image = RunToolWritingTo(dir, {"-o", "-", "prog.asm"}, "/dev/full");
    EXPECT_EQ(image.status, 2);
    EXPECT_EQ(image.err, "torvex-asm: -: No space left on device\n");
}

TEST(Documentation, HelpAndManualPageNameEveryOptionAndExitCode) {
    ScratchDir dir;
    const ToolResult help = RunTool(dir, {"--help"});
    std::ifstream in(TORVEX_ASM_MAN);
    const std::string man{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(man.empty());
    for (const std::string option : {"-o IMAGE",         "--listing",
                                     "--keys",           "--run",
                                     "--start ADDR",     "--max-instructions N",
                                     "--trace",          "--fill MODE",
                                     "--seed N",         "--set WHERE=VALUE",
                                     "--reg NAME=VALUE", "--expect WHAT=VALUE",
                                     "--json",           "-W, --warnings",
                                     "--strict",         "--cases FILE",
                                     "--each",           "--report FORMAT",
                                     "--report-file F",  "--version",
                                     "--help",           "Case files:"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
    for (const std::string option : {"\\fB\\-o\\fR \\fIIMAGE\\fR", "\\fB\\-\\-listing\\fR",
                                     "\\fB\\-\\-set\\fR "
                                     "\\fIWHERE=VALUE\\fR",
                                     "\\fB\\-W\\fR, \\fB\\-\\-warnings\\fR", "\\fB\\-\\-strict\\fR",
                                     "\\fB\\-\\-cases\\fR \\fIFILE\\fR", ".SH \"CASE FILES\""})
        EXPECT_NE(man.find(option), std::string::npos) << option;
    for (const std::string code : {"0", "1", "2", "3", "4"}) {
        EXPECT_NE(help.out.find("\n  " + code + "  "), std::string::npos) << code;
        EXPECT_NE(man.find(".B " + code + "\n"), std::string::npos) << code;
    }
    const ToolResult version = RunTool(dir, {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "torvex-asm (Torvex) " TORVEX_VERSION "\n");
}

}  // namespace
}  // namespace torvex::test
