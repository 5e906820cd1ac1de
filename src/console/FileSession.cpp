/*
 * Feeds source lines to the assembler and gathers what each load gave: its words, complaints,
 * summary and the line that stored each word. Open, Reload and Assemble all end in LoadFrom, whose
 * reset flag decides whether the assembler and the messages start afresh. Two names are kept
 * apart: currentFile_ is what was last opened or saved as, lastRead_ is what Open last managed to
 * read and what Reload goes back to. One hook runs before the first line, the other once the load
 * is complete.
 */
#include "console/FileSession.h"

#include <optional>
#include <utility>

#include "assembler/KeptReports.h"
#include "console/FileErrorsText.h"
#include "fileio/LineSplitter.h"
#include "fileio/SourceSize.h"
#include "memfile/MemoryImage.h"
#include "messages/LoadRecorder.h"

namespace torvex::console {

namespace {

// Makes text already in hand look like a file that opened. The result holds only a view, so the
// text must live until the source has been called; the callers here use it within their own call.
LineSource Content(std::string_view content) {
    return [content](const LineSink& line) {
        fileio::SplitSourceText(content, [&line](std::string_view text) { line(text); });
        fileio::SourceRead read;
        read.opened = true;
        return read;
    };
}

// The name the messages give a file: without its folder.
std::string ShownName(const std::string& name) {
    return name.substr(name.rfind('/') + 1);  // npos + 1: the whole name
}

}  // namespace

// The result is a view into load.fileErrors and must not outlive the load.
std::string_view ReportBeforeClosing(const Load& load) {
    const std::string_view report = load.fileErrors;
    if (load.closingLine.empty())
        return report;
    // Relies on LoadFrom having ended the report with the closing line and one '\n': of 100 bytes
    // with a closing line of 30, the first 69 remain.
    return report.substr(0, report.size() - load.closingLine.size() - 1);  // and its '\n'
}

FileSession::FileSession(Memory& memory, Assembler& assembler, MessageList& messages,
                         const Register* pc)
    : memory_(memory), assembler_(assembler), messages_(messages), pc_(pc) {}

void FileSession::SetBeforeLoad(std::function<void(const std::string&, bool)> hook) {
    beforeLoad_ = std::move(hook);
}

std::string FileSession::SizeRefusal(const std::string& name, std::uint64_t size) {
    const fileio::Status refusal = fileio::SizeRefusal(size);
    if (refusal.ok())
        return {};
    messages_.Add({MessageKind::kNotice, name, 0, {}, refusal.Text(), -1});
    messages_.Publish();
    return refusal.Text();
}

void FileSession::SetLoaded(std::function<void(const Load&)> hook) {
    loaded_ = std::move(hook);
}

// Does not reset, so the assembler goes on from its present location counter and files opened one
// after another add up. An unreadable file changes currentFile_ but not lastRead_, and Reload
// keeps to the earlier file.
Load FileSession::Open(std::string name, const LineSource& read) {
    assembler_.ClearLoadErrors();
    currentFile_ = std::move(name);  // kept even when the file cannot be read
    if (currentFile_.empty())
        return {};
    Load load = LoadFrom(ShownName(currentFile_), read, false);
    if (load.opened)
        lastRead_ = currentFile_;
    return load;
}

Load FileSession::Reload(const LineSource& read) {
    // With nothing read so far there is nothing to do, and the earlier load errors are left as
    // they are.
    if (lastRead_.empty())
        return {};
    assembler_.ClearLoadErrors();
    return LoadFrom(ShownName(lastRead_), read, true);
}

Load FileSession::Open(std::string name, std::string_view content) {
    return Open(std::move(name), Content(content));
}

Load FileSession::Reload(std::string_view content) {
    return Reload(Content(content));
}

// Starts afresh as Reload does, but touches neither currentFile_ nor lastRead_: a later Reload
// still goes to the file last read by Open.
Load FileSession::Assemble(std::string name, std::string_view text) {
    assembler_.ClearLoadErrors();
    return LoadFrom(std::move(name), Content(text), true);
}

void FileSession::ResetAssembler() {
    assembler_.Reset();
}

Load FileSession::LoadFrom(std::string file, const LineSource& read, bool reset) {
    Load load;
    load.file = std::move(file);
    load.first = assembler_.LocationCounter();
    std::uint64_t storedBefore = assembler_.WordsStored();
    // Once the file turns out readable (at its first line, or at its end when it has none) a
    // Reload starts afresh, its messages too, and this load's lines replace the last one's.
    bool readable = false;
    const auto beginOnce = [&] {
        if (readable)
            return;
        readable = true;
        if (reset) {
            assembler_.Reset();
            messages_.Clear();
            // Both values were read before the reset and no longer hold: the assembler now begins
            // again from zero.
            load.first = 0;
            storedBefore = 0;
        }
        loadMessages_ = messages_.Count();
        lines_.Clear();
    };
    // The store observer reads this variable by reference, so a word is noted under the line being
    // assembled. Lines count from 1, which leaves 0 to mean no line.
    int line = 0;
    assembler_.SetStoreObserver([this, &line](int address) { lines_.Stored(address, line); });
    LoadRecorder recorder(assembler_, memory_, messages_, load.file);
    const fileio::SourceRead result = read([&](std::string_view text) {
        // The first line is the first change to memory: the history keeps what was there.
        if (line == 0 && beforeLoad_)
            beforeLoad_(load.file, reset);
        beginOnce();
        // Raised before the line is assembled, or its words would be noted under the line before
        // it.
        ++line;
        recorder.AssembleLine(text);
    });
    // The observer refers to a local variable, so it is taken off before either return below.
    assembler_.SetStoreObserver({});
    // No line has come by now, so beginOnce has not run: a Reload of a missing file keeps the
    // assembler, memory and old messages. The loaded hook is not called.
    if (!result.opened) {
        load.opened = false;
        load.failure = result.status.Text();
        messages_.Add({MessageKind::kNotice, load.file, 0, {}, load.failure, -1});
        messages_.Publish();
        return load;
    }
    beginOnce();
    // The file opened but reading broke off. The lines that came stay assembled, and the load is
    // finished and handed on with the failure noted in it.
    if (!result.status.ok()) {
        load.failure = result.status.Text();
        messages_.Add({MessageKind::kNotice, load.file, 0, {}, load.failure, -1});
    }
    // The assembler's count runs on from one Open to the next: 40 before and 52 after make 12
    // words for this load.
    load.words = assembler_.WordsStored() - storedBefore;
    std::optional<int> pc;
    if (pc_ != nullptr)
        pc = pc_->GetValue();
    load.summary = recorder.Finish(load.first, load.words, pc);
    load.complaints = recorder.Complaints();
    load.warnings = recorder.Warnings();
    lines_.Seal(memory_);
    if (!assembler_.LoadErrors().empty()) {
        load.fileErrors = FileErrorsReport(assembler_.LoadErrors());
        // A long report is cut short in the assembler, so that the box appears at once.
        if (const std::uint64_t omitted = assembler_.OmittedComplaints(); omitted != 0) {
            load.closingLine = OmittedReportsLine(omitted, load.file);
            load.fileErrors += load.closingLine + '\n';
        }
    }
    // Called last, so the hook gets the complete load, and before the caller does.
    if (loaded_)
        loaded_(load);
    return load;
}

std::string FileSession::SaveAsProposal() const {
    return currentFile_.empty() ? std::string(kProposedName) : currentFile_;
}

// Gives back the text and writes no file; that is left to the caller. An empty name changes
// nothing and gives an empty text.
std::string FileSession::SaveAs(const std::string& name) {
    if (name.empty())
        return {};
    SavedAs(name);
    return ImageText();
}

// Leaves lastRead_ alone, so Reload after a save still reads the source and not the saved image.
void FileSession::SavedAs(std::string name) {
    currentFile_ = std::move(name);
}

std::string FileSession::ImageText() const {
    return memfile::MemoryImageText(memory_);
}

}  // namespace torvex::console
