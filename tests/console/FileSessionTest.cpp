#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "console/Console.h"
#include "console/FileErrorsText.h"
#include "console/FileSession.h"
#include "console/MemoryTable.h"
#include "console/MessageRows.h"
#include "fileio/SourceSize.h"
#include "memfile/MemoryImage.h"

namespace torvex::console {
namespace {

// The panel's file commands and memory window, without a file system.
class Files : public ::testing::Test {
protected:
    Files() {
        c.processor().memory = {};
        c.processor().PC.SetValue(0);  // loads at 000 are where PC is
    }
    int Word(int address) { return c.processor().memory[static_cast<std::size_t>(address)]; }

    Console c;
    // Refers into c, so it must stay declared after it: members are initialised in order of
    // declaration.
    FileSession& files = c.files();
};

TEST_F(Files, OpenContinuesAtTheLocationCounterAndReloadStartsAgainFromZero) {
    // CR LF, a lone CR and a lone LF each end one line here, which gives three words at 000 to
    // 002.
    const Load first = files.Open("sum.asm", "CLA\r\nTAD A\rA, 5\n");
    EXPECT_EQ(first.file, "sum.asm");
    EXPECT_EQ(first.first, 0);
    EXPECT_EQ(first.words, 3u);
    EXPECT_EQ(first.complaints, 0u);
    EXPECT_EQ(first.fileErrors, "");
    // The opcode fills the top three bits and the address the low four: 040 for TAD plus 2 makes
    // 042.
    EXPECT_EQ(Word(1), 042);                             // TAD A, A at 002
    const Load second = files.Open("more.asm", "7\n6");  // a last line without its end counts
    EXPECT_EQ(second.first, 3);
    EXPECT_EQ(second.words, 2u);
    EXPECT_EQ(Word(4), 6);
    EXPECT_TRUE(files.CanReload());
    EXPECT_EQ(files.LastRead(), "more.asm");
    // Reload takes new text but keeps the last name opened. Starting at 000 it overwrites the
    // first two words, and the location counter ends at 2, where going on from 5 would have made
    // it 7.
    const Load again = files.Reload("1\n2\n");
    EXPECT_EQ(again.first, 0);
    EXPECT_EQ(again.file, "more.asm");
    EXPECT_EQ(Word(0), 1);
    EXPECT_EQ(Word(1), 2);
    EXPECT_EQ(c.assembler().LocationCounter(), 2);
    files.ResetAssembler();
    EXPECT_EQ(c.assembler().LocationCounter(), 0);
    EXPECT_EQ(Word(1), 2);  // memory stays as it is
}

TEST_F(Files, AByteOrderMarkIsSkippedOnlyAtTheVeryStart) {
    // The mark's bytes stand in a literal of their own because a hex escape swallows every hex
    // digit after it, so a 5 right behind BF would become part of the escape.
    files.Open("bom.asm",
               "\xEF\xBB\xBF"
               "5\n6\n");
    EXPECT_EQ(Word(0), 5);
    EXPECT_EQ(Word(1), 6);
    EXPECT_EQ(c.assembler().LocationCounter(), 2);
}

TEST_F(Files, PageErrorsComeAsTheFileErrorsReport) {
    std::string source = "X, 0\n";
    // Fifteen zeros fill 001 to 017. With X at 000 that completes a page of sixteen words, so the
    // JMP falls on the first word of the next page.
    for (int i = 1; i < 020; ++i)
        source += "0\n";
    source += "JMP X\n";  // at 020, X on page 000
    const Load load = files.Open("far.asm", source);
    ASSERT_FALSE(load.fileErrors.empty());
    EXPECT_EQ(load.complaints, 1u);
    EXPECT_EQ(load.fileErrors.find('\r'), std::string::npos);  // CRs shown as line breaks
    EXPECT_NE(load.fileErrors.find("not on current page (020)"), std::string::npos)
        << load.fileErrors;
    // The next file starts with no report left over.
    EXPECT_EQ(files.Open("ok.asm", "1\n").fileErrors, "");
}

// The assembler keeps the first thousand reports; the box closes with the line that says how
// many it left out, as every front end shows it, and the box's text still ends so.
TEST_F(Files, ALongReportClosesWithWhatWasLeftOut) {
    std::string source;
    for (int i = 0; i < 1200; ++i)
        source += "JMP 200\n";
    const Load load = c.Open("many.asm", source);
    EXPECT_EQ(load.complaints, 1184u);
    const std::string closing = "... and 184 more complaints; torvex-asm many.asm lists them all";
    EXPECT_EQ(load.closingLine, closing);
    ASSERT_GT(load.fileErrors.size(), closing.size());
    EXPECT_EQ(load.fileErrors.substr(load.fileErrors.size() - closing.size() - 1), closing + '\n');
    // A thousand reports of two lines each, then the closing line.
    EXPECT_EQ(std::count(load.fileErrors.begin(), load.fileErrors.end(), '\n'), 2001);
    // What comes before it, for a front end that shows the name in it as text.
    EXPECT_EQ(std::string(ReportBeforeClosing(load)) + closing + '\n', load.fileErrors);
    EXPECT_EQ(ReportBeforeClosing(load).find("more complaint"), std::string::npos);
    // A short report has no such line.
    const Load few = c.Open("few.asm", "JMP 200\n");
    EXPECT_EQ(few.closingLine, "");
    EXPECT_EQ(few.fileErrors.find("more complaint"), std::string::npos);
    EXPECT_EQ(ReportBeforeClosing(few), few.fileErrors);
}

TEST_F(Files, AnEmptyNameReadsNothing) {
    // Without a name the text is not assembled and nothing is kept to reload, so the Reload below
    // gives no words either, although it is handed text.
    const Load load = files.Open("", "5\n");
    EXPECT_EQ(load.words, 0u);
    EXPECT_FALSE(files.CanReload());
    EXPECT_EQ(files.Reload("5\n").words, 0u);
    EXPECT_EQ(Word(0), 0);
}

// A browser tells a file's size before the page reads it: one byte over the bound is refused
// with the desktop's text, listed in the messages under the file's name, and nothing else
// changes; the bound itself may be read.
TEST_F(Files, AFileOverTheBoundIsRefusedBeforeItIsRead) {
    files.Open("small.asm", "7\n");
    EXPECT_EQ(files.SizeRefusal("big.asm", fileio::kMaxSourceSize), "");
    const std::size_t before = c.messages().Count();
    EXPECT_EQ(files.SizeRefusal("big.asm", fileio::kMaxSourceSize + 1),
              "The file is larger than 256 MiB, too large for a source");
    ASSERT_EQ(c.messages().Count(), before + 1);
    const Message& notice = c.messages().At(before);
    EXPECT_EQ(notice.kind, MessageKind::kNotice);
    EXPECT_EQ(notice.file, "big.asm");
    EXPECT_EQ(notice.text, "The file is larger than 256 MiB, too large for a source");
    EXPECT_EQ(files.LastRead(), "small.asm");
    EXPECT_EQ(files.CurrentFile(), "small.asm");
}

TEST_F(Files, SaveAsProposesTempUntilANameIsKept) {
    EXPECT_EQ(files.CurrentFile(), "");
    EXPECT_EQ(files.SaveAsProposal(), "Temp.asm");
    EXPECT_EQ(files.SaveAs(""), "");  // nothing saved and nothing kept
    EXPECT_EQ(files.CurrentFile(), "");
    // 0377 is the last address, so its word ends the image: three octal digits, CR and LF, the
    // five characters compared below.
    c.processor().memory.Store(0377, 0123);
    const std::string image = files.SaveAs("prog.asm");
    EXPECT_EQ(image.size(), memfile::kImageSize);
    EXPECT_EQ(image, memfile::MemoryImageText(c.processor().memory));
    EXPECT_EQ(image.substr(image.size() - 5), "123\r\n");
    EXPECT_EQ(files.CurrentFile(), "prog.asm");
    EXPECT_EQ(files.SaveAsProposal(), "prog.asm");
    files.Open("other.asm", "1\n");
    EXPECT_EQ(files.CurrentFile(), "other.asm");  // what Save then writes to
}

TEST_F(Files, TheMemoryRowsShowWordsLabelsMarksAndInstructions) {
    MemoryTable& table = c.memoryTable();
    const auto before = table.Version();
    files.Open("labels.asm", "START, TAD A\nA, 5\nB, 0\nSTART, JMP START\n");
    EXPECT_NE(table.Version(), before);
    c.processor().PC.SetValue(1);
    c.processor().MA.SetValue(1);
    const MemoryRow a = table.Row(1);
    EXPECT_EQ(a.address, "001");
    EXPECT_EQ(a.marks, "PC MA");
    EXPECT_EQ(a.addressCell, "001 PC MA");
    EXPECT_TRUE(a.atPc && a.atMa && !a.atLc);  // the marks as flags, for a view's colours
    EXPECT_EQ(table.Row(2).addressCell, "002");
    EXPECT_EQ(a.word, "005");
    EXPECT_EQ(a.labels, "A");
    EXPECT_NE(a.toolTip.find("PC: the next instruction"), std::string::npos);
    EXPECT_EQ(table.Row(0).instruction, "TAD A (001)");
    EXPECT_EQ(table.Row(0).labels, "");  // START's latest definition is at 003
    EXPECT_EQ(table.Row(3).labels, "START");
    EXPECT_EQ(table.Row(3).instruction, "JMP START (003)");
    EXPECT_EQ(table.Row(4).marks, "LC");
    EXPECT_TRUE(table.Row(4).atLc && !table.Row(4).atPc && !table.Row(4).atMa);
    EXPECT_EQ(table.LocationCounterText(), "LC 004");
    EXPECT_EQ(MemoryTable::SwitchesText(0347), "Switches 347");
    const auto shown = table.Version();
    c.processor().memory.Store(0200, 1);
    EXPECT_NE(table.Version(), shown);
}

TEST_F(Files, EachLoadTellsItsWarningsAndSummaryInTheMessages) {
    const Load load = c.Open("slips.asm", "LOOP,TAD PROD\nPROD, 0\nJMP LOOP\n");
    EXPECT_GE(load.warnings, 1u);
    // Searching backwards from position 0 tests for a prefix. A warning is no complaint, so the
    // summary still reports none and all three words are stored.
    EXPECT_EQ(load.summary.rfind("slips.asm: 3 words at 000-002, no complaints, ", 0), 0u)
        << load.summary;
    EXPECT_EQ(c.memoryTable().Note(), load.summary);
    const MessageList& list = c.messages();
    // Warnings come first and the summary last, so two entries are the least that the lookups
    // below need.
    ASSERT_GE(list.Count(), 2u);
    const MessageRow warning = RowOf(list.At(0));
    EXPECT_STREQ(warning.kind, "warning");
    // A row that is not whole spreads over its cells, with file and line in cell 0 and the source
    // line in cell 4; a whole row has its full text in cell 0.
    EXPECT_FALSE(warning.whole);
    EXPECT_EQ(warning.cells[0], "slips.asm:1");
    EXPECT_EQ(warning.cells[4], "LOOP,TAD PROD");
    const MessageRow summary = RowOf(list.At(list.Count() - 1));
    EXPECT_STREQ(summary.kind, "summary");
    EXPECT_TRUE(summary.whole);
    EXPECT_EQ(summary.cells[0], load.summary);
    const auto version = c.MessagesVersion();
    c.Reload("7\n");  // Reload starts the messages afresh
    EXPECT_NE(c.MessagesVersion(), version);
    EXPECT_EQ(c.messages().Count(), 1u);
    EXPECT_STREQ(RowOf(c.messages().At(0)).kind, "summary");
    EXPECT_EQ(FileLine("slips.asm"), "File: slips.asm");
}

TEST_F(Files, TheNoteIsTheLoadSummaryUntilTheNextMajorState) {
    MemoryTable& table = c.memoryTable();
    table.ShowLoadSummary("sum.asm: 1 word at 000, no complaints");
    EXPECT_EQ(table.Note(), "sum.asm: 1 word at 000, no complaints");
    // The table is not told of the cycle; running it on the processor is enough to replace the
    // note.
    c.processor().FetchCycle();
    EXPECT_NE(table.Note(), "sum.asm: 1 word at 000, no complaints");
    EXPECT_FALSE(table.Note().empty());
}

}  // namespace
}  // namespace torvex::console
