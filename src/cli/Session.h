// Assembling the source files in order into one assembler, as successive File > Open
// commands in one window do, while noting what each line did: its complaints and warnings
// with their file and line, the words it stored, and where each pending reference and each
// word came from.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/Assembler.h"
#include "cli/Reports.h"
#include "fileio/SourceFile.h"
#include "fileio/Status.h"
#include "messages/NeverDefined.h"
#include "messages/NoteFilter.h"

namespace torvex::cli {

// Told after every line: the line, the address of its first word and how many it stored
// (after 377 every further word goes to 377).
using LineObserver =
    std::function<void(std::string_view source, int firstAddress, std::uint64_t words)>;

// Where a word was stored from: the file and line only.
struct LineOrigin {
    std::size_t file = 0;
    std::uint64_t line = 0;  // 0: no line stored the word
};

class Session : ReportObserver {
public:
    // With warnings, the assembler's notes become warnings, and so do the references still
    // pending after the last file.
    Session(Assembler& assembler, const Memory& memory, std::span<const std::string> files,
            ReportSink& reports, bool warnings);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The lines onLine is told of: every one, or only those of a file that is a stream (for
    // what was printed for them to be passed on at once, not to wait in a buffer).
    enum class Told { kEveryLine, kStreamLines };

    // Feeds every line of every file to the assembler, in order, stopping at the first file
    // that cannot be read whole (or, with kRegularFile, is not a regular file). False then, and
    // failedFile and failure say which and why.
    bool Assemble(const LineObserver& onLine = {}, Told told = Told::kEveryLine,
                  fileio::SourceKind kind = fileio::SourceKind::kAnyReadable);

    // The file being read is a pipe, a terminal or the like, whose next line may be long in
    // coming: what was printed for the lines so far should not wait in a buffer.
    bool ReadingStream() const { return readingStream_; }

    // The pending entry was recorded for an empty operand: it has no name, and no label can
    // ever complete it.
    bool EmptyOperand(int entry) const;
    // The pending entry still waits: it has a name (a completed one has lost its name) or was
    // recorded for an empty operand.
    bool StillPending(int entry) const;
    // Where the pending entry was recorded.
    const NeverDefined::Origin& PendingOrigin(int entry) const {
        return neverDefined_.OriginOf(entry);
    }

    std::size_t failedFile = 0;
    fileio::Status failure;
    std::vector<std::uint64_t> lineCounts;            // of each file assembled
    int lastStored = -1;                              // the highest address stored, -1 for none
    std::array<LineOrigin, kMemorySize> wordOrigins;  // the line that last stored each word

private:
    // Each complaint goes straight to the reports, with the line it was made on.
    void Reported(std::string_view message) override { reports_.Complaint(place_, message); }
    void NoteLine(std::string_view line, int pendingBefore, int pendingAfter);
    // The line stored words words from address first on.
    void NoteStores(int first, std::uint64_t words);
    void WarnOfNamesNeverDefined();

    Assembler& assembler_;
    const Memory& memory_;
    std::span<const std::string> files_;
    ReportSink& reports_;
    bool warnings_;
    Place place_;
    bool readingStream_ = false;
    NoteFilter notes_;
    NeverDefined neverDefined_;
    std::vector<int> emptyOperands_;  // pending entries recorded for an empty operand
};

}  // namespace torvex::cli
