// The one-pass assembler: each source line goes straight into memory at the location
// counter, with labels, forward references completed when their label is defined, and page
// errors collected in LoadErrors. Its state lives as long as its owner; only Reset, asked for
// by the user, puts it back to the start.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "assembler/SymbolTables.h"
#include "words/Memory.h"
#include "words/Watchers.h"

namespace torvex {

// Told after every line assembled and after a reset: the location counter and the tables may
// have changed. (The words stored are told by the memory itself.)
class AssemblerObserver {
public:
    virtual void AssemblerChanged() = 0;

protected:
    ~AssemblerObserver() = default;
};

// What the assembler did with a line that its writer rarely means: told as it happens to a
// tool that warns about such lines. Noting never changes what is stored.
enum class NoteKind {
    kLowercaseIndirect,  // "i" after a memory-reference mnemonic, read as a name; text: the
                         // mnemonic
    kIgnoredText,        // text after a complete statement; text: from it to the end of the line
    kNotOctal,           // a number running into 8 or 9; text: all its digits, part: those read
    kDigitName,          // a name of decimal digits, such as 9, read as a name; text: the name
    kBeyondMemory,       // a word stored at 377 after another was stored there (once a line)
    kLabelAgain,         // a label defined again; text: its name, value: its value until now
    kTooLarge,           // a value above 377 stored as its low 8 bits; text: as written, value:
                         // the value
};

// Told of the message of every report as it is made, by one call (tools that number the
// lines): millions of reports may come, one on most lines.
class ReportObserver {
public:
    virtual void Reported(std::string_view message) = 0;

protected:
    ~ReportObserver() = default;
};

struct Note {
    NoteKind kind;
    std::string_view text{};
    std::string_view part{};
    int value = NoValue;
};

class Assembler {
public:
    static constexpr int kTableSize = 255;  // entries of the symbol and of the pending table

    explicit Assembler(Memory& memory);
    ~Assembler();
    Assembler(const Assembler&) = delete;
    Assembler& operator=(const Assembler&) = delete;

    // What a line did, for a tool that notes it line by line (millions of lines): told in one
    // answer instead of asked of the assembler before and after.
    struct LineDone {
        int first = 0;            // the location counter the line started at
        std::uint64_t words = 0;  // the words it stored (after 377 each further one at 377)
        int pendingBefore = 0;    // the pending table's count before the line
        int pendingAfter = 0;     // and after it
    };

    // Assembles one source line: raw bytes, without its terminator, any length. The tables
    // copy the names they keep; sourceLine need only last for the call.
    LineDone AssembleLine(std::string_view sourceLine);

    // Every report: the source line (cut as ReportLine cuts it), CR, ">", the message, CR;
    // of a long report only the first (KeptReports.h), the rest counted in OmittedComplaints.
    const std::string& LoadErrors() const;
    // The number of reports made since LoadErrors was last cleared, kept or not.
    std::uint64_t Complaints() const;
    // Of those, the ones LoadErrors does not hold.
    std::uint64_t OmittedComplaints() const;
    void ClearLoadErrors();
    // A tool that takes every report from the report observer need not have them kept as well.
    void KeepLoadErrors(bool keep);

    int LocationCounter() const;
    // The words stored since the assembler was made or reset, each store counted (a file
    // stored past 377 counts every word it put into 377).
    std::uint64_t WordsStored() const;

    // Back to the start, as a new assembler: location counter 000, both tables and the report
    // empty. Memory is left as it is; the observers stay.
    void Reset();

    // The tables, to read: entries 1 to the count, in the order they were recorded. A pending
    // entry's name is empty once it has been dealt with.
    const SymbolTable& Symbols() const;
    const PendingTable& Pending() const;

    // Told of the address of every word stored (listings); may be empty.
    void SetStoreObserver(std::function<void(int address)> observer);
    // Told of every report; nullptr for none. The observer must outlive its setting.
    void SetReportObserver(ReportObserver* observer);
    // While the report observer is told of a report: the word it concerns, the waiting word
    // for a reference completed on another page, else the word being assembled.
    int ReportAddress() const;
    // Told of every note; with none set, the assembler spends nothing on noticing them.
    void SetNoteObserver(std::function<void(const Note& note)> observer);

    Attachment<AssemblerObserver> Watch(AssemblerObserver& observer) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace torvex
