#include "cli/Session.h"

#include <sys/stat.h>

#include <algorithm>

#include "fileio/NamedDescriptor.h"
#include "fileio/SourceFile.h"
#include "messages/WarningTexts.h"

namespace torvex::cli {

Session::Session(Assembler& assembler, const Memory& memory, std::span<const std::string> files,
                 ReportSink& reports, bool warnings)
    : assembler_(assembler),
      memory_(memory),
      files_(files),
      reports_(reports),
      warnings_(warnings) {
    // Every report is taken as it is made; holding them all as well would only cost memory.
    assembler_.KeepLoadErrors(false);
    assembler_.SetReportObserver(this);
    if (warnings_) {
        assembler_.SetNoteObserver([this](const Note& note) {
            if (notes_.Warns(note))
                reports_.Warning(place_, NoteMessage(note));
        });
    }
}

Session::~Session() {
    assembler_.SetReportObserver(nullptr);
    assembler_.SetNoteObserver({});
    assembler_.KeepLoadErrors(true);
}

void Session::NoteLine(std::string_view line, int pendingBefore, int pendingAfter) {
    neverDefined_.NoteLine(assembler_.Pending(), pendingBefore, place_.file, place_.line, line,
                           notes_);
    // A reference is completed only by a later line, so an entry of this line that has no
    // name already was recorded for an empty operand; it stays pending for good.
    for (int entry = pendingBefore + 1; entry <= pendingAfter; ++entry) {
        if (assembler_.Pending().Name(entry).empty())
            emptyOperands_.push_back(entry);
    }
}

// A line stores its words one after another from the location counter it found, and every
// word after 377 at 377: the words it stored follow from their count, without being told
// of each as it is stored.
void Session::NoteStores(int first, std::uint64_t words) {
    const LineOrigin origin{place_.file, place_.line};
    if (words == 1) {  // most lines
        wordOrigins[static_cast<std::size_t>(first)] = origin;
        lastStored = std::max(lastStored, first);
        return;
    }
    const auto room = static_cast<std::uint64_t>(kMemorySize - first);
    const int last = words >= room ? kMemorySize - 1 : first + static_cast<int>(words) - 1;
    for (int address = first; address <= last; ++address)
        wordOrigins[static_cast<std::size_t>(address)] = origin;
    lastStored = std::max(lastStored, last);
}

bool Session::EmptyOperand(int entry) const {
    return std::ranges::find(emptyOperands_, entry) != emptyOperands_.end();
}

bool Session::StillPending(int entry) const {
    return !assembler_.Pending().Name(entry).empty() || EmptyOperand(entry);
}

bool Session::Assemble(const LineObserver& onLine, Told told, fileio::SourceKind kind) {
    for (std::size_t file = 0; file < files_.size(); ++file) {
        place_ = {file, 0, {}};
        notes_.StartFile();
        const std::string path = fileio::SourcePath(files_[file]);
        struct stat status {};
        readingStream_ = ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
        const bool tell = onLine && (told == Told::kEveryLine || readingStream_);
        const fileio::SourceRead read = fileio::ReadSourceLines(
            path,
            [&](std::string_view line) {
                ++place_.line;
                place_.source = line;
                notes_.StartLine();
                const Assembler::LineDone done = assembler_.AssembleLine(line);
                if (done.words != 0)
                    NoteStores(done.first, done.words);
                if (done.pendingAfter != done.pendingBefore)
                    NoteLine(line, done.pendingBefore, done.pendingAfter);
                if (tell)
                    onLine(line, done.first, done.words);
            },
            // Standard input is whatever the command line gave it.
            files_[file] == "-" ? fileio::SourceKind::kAnyReadable : kind);
        lineCounts.push_back(place_.line);
        if (!read.opened || !read.status.ok()) {
            failedFile = file;
            failure = read.status;
            return false;
        }
    }
    if (warnings_)
        WarnOfNamesNeverDefined();
    return true;
}

void Session::WarnOfNamesNeverDefined() {
    neverDefined_.Warn(
        assembler_.Pending(), memory_,
        [&](const NeverDefined::Origin& origin, int, std::string message) {
            reports_.Warning({origin.file, origin.line, origin.source, true}, message);
        });
}

}  // namespace torvex::cli
