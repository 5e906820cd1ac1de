#include "messages/LoadRecorder.h"

#include <utility>

#include "assembler/ReportLine.h"
#include "messages/LoadSummary.h"
#include "messages/WarningTexts.h"

namespace torvex {

LoadRecorder::LoadRecorder(Assembler& assembler, const Memory& memory, MessageList& messages,
                           std::string file)
    : assembler_(assembler), memory_(memory), messages_(messages), file_(std::move(file)) {
    filter_.StartFile();
    assembler_.SetReportObserver(this);
    assembler_.SetNoteObserver([this](const Note& note) {
        if (!filter_.Warns(note))
            return;
        ++warnings_;
        const int address = note.kind == NoteKind::kBeyondMemory ? kMemorySize - 1 : lineStart_;
        Record(MessageKind::kWarning, NoteMessage(note), address);
    });
}

LoadRecorder::~LoadRecorder() {
    assembler_.SetReportObserver(nullptr);
    assembler_.SetNoteObserver({});
}

void LoadRecorder::Reported(std::string_view message) {
    ++complaints_;
    Record(MessageKind::kComplaint, std::string(message), assembler_.ReportAddress());
}

void LoadRecorder::Record(MessageKind kind, std::string text, int address) {
    if (!messages_.Add({kind, file_, line_, ReportLine(source_), std::move(text), address}))
        ++leftOut_;
}

void LoadRecorder::AssembleLine(std::string_view line) {
    ++line_;
    source_ = line;
    lineStart_ = assembler_.LocationCounter();
    filter_.StartLine();
    const int pendingBefore = assembler_.Pending().Count();
    assembler_.AssembleLine(line);
    for (int entry = pendingBefore + 1; entry <= assembler_.Pending().Count(); ++entry) {
        // A name a warning of this line explained already is not warned of again.
        if (!filter_.Explained(assembler_.Pending().Name(entry)))
            waiting_.push_back({entry, line_, ReportLine(line)});
    }
    source_ = {};
}

std::string LoadRecorder::Finish(int first, std::uint64_t words) {
    // A name is completed only by a label, which empties its entry: one with a name left
    // still waits. (An empty operand never had a name, and -W says nothing of it either.)
    for (const Waiting& w : waiting_) {
        const std::string_view name = assembler_.Pending().Name(w.entry);
        if (name.empty())
            continue;
        const int address = assembler_.Pending().Address(w.entry);
        ++warnings_;
        Message message{
            MessageKind::kWarning,
            file_,
            w.line,
            w.source,
            NeverDefinedMessage(name, address, memory_[static_cast<std::size_t>(address)],
                                !assembler_.Pending().PageRelative(w.entry)),
            address};
        if (!messages_.Add(std::move(message)))
            ++leftOut_;
    }
    if (leftOut_ > 0) {
        messages_.Add({MessageKind::kNotice,
                       file_,
                       0,
                       {},
                       std::to_string(leftOut_) +
                           " more complaints and warnings are not listed; torvex-asm -W " + file_ +
                           " lists them all",
                       -1});
    }
    std::string summary = LoadSummary({file_, first, words, complaints_, warnings_});
    messages_.Add({MessageKind::kSummary, file_, 0, {}, summary, first});
    messages_.Publish();
    return summary;
}

}  // namespace torvex
