// The assembler's notes, which tools turn into warnings, and the source line a report holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssemblerFixture.h"
#include "assembler/ReportLine.h"

namespace torvex::test {
namespace {

// A copy of a note with strings of its own, so the comparison after AssembleLine does not depend
// on what the note's text and part refer to. The value is NoValue where the expected note carries
// no number.
struct Noted {
    NoteKind kind;
    std::string text;
    std::string part;
    int value;
    bool operator==(const Noted&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Noted; a
// failed comparison then shows the fields, with kind as its number.
void PrintTo(const Noted& n, std::ostream* out) {
    *out << static_cast<int>(n.kind) << " '" << n.text << "' '" << n.part << "' " << n.value;
}

// An empty list of notes demands that the line gives none.
struct NoteCase {
    const char* line;
    std::vector<Noted> notes;
};

TEST(NoteTest, EachLineTellsWhatItsWriterRarelyMeans) {
    // The cases share one assembler, so their order counts: the second X is a repeat because the
    // first stands at 000, and its note carries that address. Each line stores one word except
    // 'AB', which stores two, so ".+400" stands at 030 and gives 0430. A case put in before it
    // shifts that value.
    const NoteCase cases[] = {
        {"X,      0", {}},  // at 000
        {"X,      1", {{NoteKind::kLabelAgain, "X", "", 0}}},
        {"        CLA IAC", {{NoteKind::kIgnoredText, "IAC", "", NoValue}}},
        {"        CLA IAC  / two\t ", {{NoteKind::kIgnoredText, "IAC  / two", "", NoValue}}},
        {"        'AB'\"CD\"", {{NoteKind::kIgnoredText, "\"CD\"", "", NoValue}}},
        {"        CLA,IAC / one", {}},
        {"        TAD i X", {{NoteKind::kLowercaseIndirect, "TAD", "", NoValue}}},
        {"        jmp i", {{NoteKind::kLowercaseIndirect, "jmp", "", NoValue}}},
        {"        TAD I X", {}},
        {"        TAD ix", {}},
        {"        18", {{NoteKind::kNotOctal, "18", "1", NoValue}}},
        {"        0189 X",
         {{NoteKind::kNotOctal, "0189", "01", NoValue},
          {NoteKind::kIgnoredText, "X", "", NoValue}}},
        {"        TAD 19", {{NoteKind::kNotOctal, "19", "1", NoValue}}},
        {"        KRB 28", {{NoteKind::kNotOctal, "28", "2", NoValue}}},
        {"        9", {{NoteKind::kDigitName, "9", "", NoValue}}},
        {"        TAD \"98\"", {{NoteKind::kDigitName, "98", "", NoValue}}},
        {"        17", {}},
        {"        L8", {}},
        {"        12/x", {}},
        {"        377", {}},
        {"        400", {{NoteKind::kTooLarge, "400", "", 0400}}},
        {"A,      1000", {{NoteKind::kTooLarge, "1000", "", 01000}}},
        {"        TAD 400", {{NoteKind::kTooLarge, "400", "", 0400}}},
        {"        .+400", {{NoteKind::kTooLarge, ".+400", "", 0400 + 030}}},  // at 030
        {"        KRB 400", {}},  // only bit 0 of an input-output operand is read
        {"        .-100", {}},    // below 0: the machine's -1 is 377
    };
    Recorder r;
    std::vector<Noted> notes;
    r.assembler.SetNoteObserver([&](const Note& note) {
        notes.push_back({note.kind, std::string(note.text), std::string(note.part), note.value});
    });
    for (const NoteCase& c : cases) {
        SCOPED_TRACE(c.line);
        notes.clear();
        r.assembler.AssembleLine(c.line);
        // The order of the notes is compared too: "0189 X" must tell of the number before the
        // ignored text.
        EXPECT_EQ(notes, c.notes);
    }
}

TEST(NoteTest, ABeyondMemoryNoteComesOncePerLineAfterTheLastWordWasStored) {
    Recorder r;
    int beyond = 0;
    r.assembler.SetNoteObserver([&](const Note& note) {
        if (note.kind == NoteKind::kBeyondMemory)
            ++beyond;
    });
    // Fills 000 to 376, which leaves the location counter at 377.
    r.Assemble(Zeros(255));
    r.assembler.AssembleLine("'A'");  // 377, the last word: not beyond yet
    EXPECT_EQ(beyond, 0);
    // Three characters go past the end, yet the count rises by only one; the next line adds its
    // own.
    r.assembler.AssembleLine("'ABC'");
    EXPECT_EQ(beyond, 1);
    r.assembler.AssembleLine("1");
    EXPECT_EQ(beyond, 2);
}

// The same lines, noted and not: the words, tables and reports do not differ.
TEST(NoteTest, NotingChangesNothingStored) {
    const std::vector<std::string> lines = {
        "        CLA IAC", "        TAD i X", "        18",     "        9",
        "X,      0",       "X,      1",       "        JMP 20", "'ABCDEFGHIJKLMNOPQRSTUVWXYZ'"};
    Recorder plain, noted;
    int notes = 0;
    noted.assembler.SetNoteObserver([&](const Note&) { ++notes; });
    // The quoted text alone stores 26 words a pass, and 12 * 26 = 312 is more than 256, so the
    // comparison also covers lines that run past the end of memory.
    for (int pass = 0; pass < 12; ++pass) {
        plain.Assemble(lines);
        noted.Assemble(lines);
    }
    // Without a single note the comparisons below would prove nothing about noting.
    EXPECT_GT(notes, 0);
    EXPECT_EQ(noted.memory, plain.memory);
    EXPECT_EQ(noted.stores, plain.stores);
    EXPECT_EQ(noted.reports, plain.reports);
    EXPECT_EQ(noted.assembler.LoadErrors(), plain.assembler.LoadErrors());
    EXPECT_EQ(noted.assembler.LocationCounter(), plain.assembler.LocationCounter());
    EXPECT_EQ(noted.PendingNamesFrom(1), plain.PendingNamesFrom(1));
}

TEST(ReportLineTest, ALongLineIsCutAtAWholeCharacterAndMarked) {
    EXPECT_EQ(ReportLine(std::string(1000, 'x')), std::string(1000, 'x'));
    EXPECT_EQ(ReportLine(std::string(1001, 'x')), std::string(1000, 'x') + " [... 1 more bytes]");
    // "é" across the limit: the cut goes before it.
    const std::string split = std::string(999, 'x') + "\xc3\xa9" + "yy";
    // The two bytes of "é" are at offsets 999 and 1000, so a cut at 1000 would split them. Of 1003
    // bytes 999 are kept and 4 counted as left out.
    EXPECT_EQ(ReportLine(split), std::string(999, 'x') + " [... 4 more bytes]");
    // Bytes that are not UTF-8 are cut where the limit says.
    const std::string raw = std::string(1000, '\x80') + "z";
    EXPECT_EQ(ReportLine(raw), std::string(1000, '\x80') + " [... 1 more bytes]");
}

TEST(ReportLineTest, LoadErrorsHoldALongLineCutOncePerReport) {
    Recorder r;
    const std::string name(100000, 'N');
    for (int i = 0; i < 3; ++i)
        r.assembler.AssembleLine("TAD " + name);
    // Three references and 13 zeros bring the counter to 16, which is 020, so the name is defined
    // one page after the words that wait for it and each of them is reported.
    r.Assemble(Zeros(13));
    r.assembler.AssembleLine(name + ", 0");
    std::string expected;
    // The defining line has 100000 + 3 bytes, of which 1000 are shown: 99003 remain. It is
    // repeated, cut, for each report.
    for (const char* address : {"000", "001", "002"})
        expected += std::string(1000, 'N') + " [... 99003 more bytes]\r>Operand at addr " +
                    address + " not on current page (020)\r";
    EXPECT_EQ(r.assembler.LoadErrors(), expected);
}

TEST(ReportLineTest, ATakerOfEveryReportNeedNotHaveThemKept) {
    Recorder r;
    r.assembler.KeepLoadErrors(false);
    r.assembler.AssembleLine("JMP 20");
    // The observer still hears of the report while LoadErrors stays empty.
    EXPECT_EQ(r.reports.size(), 1u);
    EXPECT_EQ(r.assembler.LoadErrors(), "");
    r.assembler.KeepLoadErrors(true);
    r.assembler.AssembleLine("JMP 20");
    // Only the second report is here: turning keeping on again does not bring back the one made
    // while it was off.
    EXPECT_EQ(r.assembler.LoadErrors(), "JMP 20\r>Operand not on current page (000)\r");
}

}  // namespace
}  // namespace torvex::test
