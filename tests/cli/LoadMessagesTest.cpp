// The messages a window keeps of one load, beside what torvex-asm says of the same file: the
// same complaints and warnings, on the same lines, from the same notes of the assembler; and
// what the list holds beyond them: the word each concerns, the summary, its bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScratchDir.h"
#include "cli/Session.h"
#include "fileio/SourceFile.h"
#include "messages/LoadRecorder.h"
#include "messages/LoadSummary.h"
#include "processor/Processor.h"

namespace torvex::test {
namespace {

// "LINE: kind: MESSAGE", as either side found it.
using Said = std::vector<std::string>;

struct Collect final : cli::ReportSink {
    void Complaint(const cli::Place& place, std::string_view message) override {
        said.push_back(std::to_string(place.line) + ": complaint: " + std::string(message));
    }
    void Warning(const cli::Place& place, std::string_view message) override {
        said.push_back(std::to_string(place.line) + ": warning: " + std::string(message));
    }
    Said said;
};

Said ToolSays(const std::string& path) {
    Memory memory{};
    Assembler assembler(memory);
    Collect reports;
    const std::vector<std::string> files{path};
    cli::Session session(assembler, memory, files, reports, true);
    EXPECT_TRUE(session.Assemble());
    return reports.said;
}

struct Window {
    explicit Window(const std::string& path) {
        LoadRecorder recorder(assembler, memory, list, "prog.asm");
        fileio::ReadSourceLines(path, [&](std::string_view line) { recorder.AssembleLine(line); });
        summary = recorder.Finish(0, assembler.WordsStored());
    }
    Said Says() const {
        Said said;
        for (std::size_t i = 0; i < list.Count(); ++i) {
            const Message& m = list.At(i);
            if (m.kind == MessageKind::kComplaint || m.kind == MessageKind::kWarning)
                said.push_back(
                    std::to_string(m.line) +
                    (m.kind == MessageKind::kComplaint ? ": complaint: " : ": warning: ") + m.text);
        }
        return said;
    }
    Memory memory{};
    Assembler assembler{memory};
    MessageList list;
    std::string summary;
};

std::string Words(int n, const char* word) {
    std::string source;
    for (int i = 0; i < n; ++i)
        source += std::string(word) + "\n";
    return source;
}

TEST(LoadMessagesTest, SayWhatTorvexAsmSaysOfTheSameFile) {
    const struct {
        const char* name;
        std::string source;
    } cases[] = {
        {"clean", "START,  CLA\n        TAD A\n        HLT\nA,      5\n"},
        {"the three mistakes",
         "START,  CLA\nLOOP,TAD PROD\n        DCA Prod\n        CLA,RAL\n        HLT\nPROD,   0\n"},
        {"a lone i, explained once", "        TAD i X\nX,      0\n"},
        {"digits", "        18\n        9\n        TAD 9\n"},
        {"ignored text", "        CLA IAC\n        'AB'\"CD\"\n"},
        {"a label twice", "X,      1\nX,      2\n"},
        {"past the end of memory, once", Words(260, "7")},
        {"complaints", "        JMP 20\n        TAD LATER\n" + Words(30, "0") + "LATER,  1\n"},
        {"a line abandoned", "A,      100000\n        TAD .+\n"},
        {"never defined after a complaint", "        TAD .+X\n        JMP NOWHERE\n"},
        {"a beginner's slips", "A,      400\n        TAD 1000\n        TDA X\n        JMP CAL\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        dir.Write("prog.asm", c.source);
        const Window window(dir.Path("prog.asm"));
        EXPECT_EQ(window.Says(), ToolSays(dir.Path("prog.asm")));
    }
}

TEST(LoadMessagesTest, TheBeginnersWarningsSayWhatIsStoredAndWhatWasMeant) {
    ScratchDir dir;
    dir.Write("prog.asm",
              "A,      400\n"       // 000 keeps 000
              "        TAD 1000\n"  // TAD 000
              "        TDA X\n"     // a name, 0 stored
              "        JMP CAL\n"   // an operand: no mnemonic is meant there
              "        TDA\n");     // asked about once for each word it left
    const Said expected = {
        "1: warning: 400 does not fit in a word: 000 is stored",
        "2: warning: 1000 does not fit in a word: 000 is stored",
        "3: warning: text after the statement is ignored: X",
        "3: warning: TDA is never defined; did you mean TAD?",
        "4: warning: CAL is never defined: the word at 003 keeps its bare code 240",
        "5: warning: TDA is never defined; did you mean TAD?",
    };
    EXPECT_EQ(ToolSays(dir.Path("prog.asm")), expected);
    const Window window(dir.Path("prog.asm"));
    EXPECT_EQ(window.Says(), expected);
    EXPECT_EQ(window.memory[0], 0);
    EXPECT_EQ(window.memory[1], 040);
}

// Each message names its file, line and source line, and the word it is about: the word a
// line stored, the word a completed reference waits in, the word a never-defined name left.
TEST(LoadMessagesTest, EachMessageConcernsAWord) {
    ScratchDir dir;
    dir.Write("prog.asm",
              "        CLA\n"
              "        TAD LATER\n"  // 001, completed on another page
              "        DCA Prod\n"   // 002, never defined
              "        CLA IAC\n" +  // 003, text ignored
                  Words(30, "0") +
                  "LATER,  1\n");
    const Window window(dir.Path("prog.asm"));
    struct Expected {
        MessageKind kind;
        int line;
        const char* source;
        int address;
    };
    const Expected expected[] = {
        {MessageKind::kWarning, 4, "        CLA IAC", 003},
        {MessageKind::kComplaint, 35, "LATER,  1", 001},
        {MessageKind::kWarning, 3, "        DCA Prod", 002},
        {MessageKind::kSummary, 0, "", 0},
    };
    ASSERT_EQ(window.list.Count(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const Message& m = window.list.At(i);
        EXPECT_EQ(m.kind, expected[i].kind);
        EXPECT_EQ(m.file, "prog.asm");
        EXPECT_EQ(m.line, expected[i].line);
        EXPECT_EQ(m.source, expected[i].source);
        EXPECT_EQ(m.address, expected[i].address);
    }
    EXPECT_EQ(window.summary, "prog.asm: 35 words at 000-042, 1 complaint, 2 warnings");
    EXPECT_EQ(window.list.At(3).text, window.summary);
}

TEST(LoadMessagesTest, SummaryCountsWordsComplaintsAndWarnings) {
    const struct {
        LoadCounts load;
        const char* text;
    } cases[] = {
        {{"sum.asm", 0, 6, 0, 2}, "sum.asm: 6 words at 000-005, no complaints, 2 warnings"},
        {{"one.asm", 0, 1, 1, 1}, "one.asm: 1 word at 000, 1 complaint, 1 warning"},
        {{"empty.asm", 7, 0, 0, 0}, "empty.asm: no words, no complaints, no warnings"},
        {{"full.asm", 0, 300, 0, 0}, "full.asm: 300 words at 000-377, no complaints, no warnings"},
        {{"add.asm", 6, 6, 0, 0},
         "add.asm: 6 words at 006-013, no complaints, no warnings; to load at 000: Reload (F5), "
         "or Reset Assembler and Open"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadSummary(c.load), c.text);
}

// A source of endless complaints costs the list no more than its limit: the rest are counted,
// the summary says how many there were, and a notice says that not all are listed.
TEST(LoadMessagesTest, TheListIsBounded) {
    ScratchDir dir;
    dir.Write("far.asm", Words(static_cast<int>(MessageList::kKeptLimit) + 5, "TAD .+"));
    const Window window(dir.Path("far.asm"));
    ASSERT_EQ(window.list.Count(), MessageList::kKeptLimit + 2);
    const Message& notice = window.list.At(MessageList::kKeptLimit);
    EXPECT_EQ(notice.kind, MessageKind::kNotice);
    EXPECT_EQ(notice.text,
              "6 more complaints and warnings are not listed; torvex-asm -W prog.asm lists them "
              "all");
    EXPECT_NE(window.summary.find("10005 complaints"), std::string::npos);
}

}  // namespace
}  // namespace torvex::test
