/*
 * Feeds a source file line by line to the assembler and turns what the assembler reports meanwhile
 * into entries of a message list. The constructor registers the recorder for complaints and for
 * notes. AssembleLine sets the line state that those callbacks read while the assembler runs, and
 * Finish adds the warnings that need the whole file, then publishes.
 */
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
        // A note beyond memory is pinned to the last address, 255; any other to where the line
        // began, even if the counter has moved since.
        const int address = note.kind == NoteKind::kBeyondMemory ? kMemorySize - 1 : lineStart_;
        Record(MessageKind::kWarning, NoteMessage(note), address);
    });
}

LoadRecorder::~LoadRecorder() {
    // The note callback holds this, so both hooks must go before the members do.
    assembler_.SetReportObserver(nullptr);
    assembler_.SetNoteObserver({});
}

void LoadRecorder::Reported(std::string_view message) {
    ++complaints_;
    Record(MessageKind::kComplaint, std::string(message), assembler_.ReportAddress());
}

void LoadRecorder::Record(MessageKind kind, std::string text, int address) {
    // A refused message still counts as a complaint or warning; leftOut_ lets Finish say how many
    // are not listed.
    if (!messages_.Add({kind, file_, line_, ReportLine(source_), std::move(text), address}))
        ++leftOut_;
}

void LoadRecorder::AssembleLine(std::string_view line) {
    ++line_;
    // Only a view of the caller's text, so it is cleared again before returning.
    source_ = line;
    lineStart_ = assembler_.LocationCounter();
    filter_.StartLine();
    const int pendingBefore = assembler_.Pending().Count();
    const Assembler::LineDone done = assembler_.AssembleLine(line);
    // Lines count from 1, so 0 means no word stored yet.
    if (firstLine_ == 0 && done.words != 0) {
        firstLine_ = line_;
        firstSource_ = ReportLine(line);
    }
    neverDefined_.NoteLine(assembler_.Pending(), pendingBefore, 0,
                           static_cast<std::uint64_t>(line_), line, filter_);
    source_ = {};
}

std::string LoadRecorder::Finish(int first, std::uint64_t words, std::optional<int> pc) {
    neverDefined_.Warn(
        assembler_.Pending(), memory_,
        [&](const NeverDefined::Origin& origin, int address, std::string text) {
            ++warnings_;
            if (!messages_.Add({MessageKind::kWarning, file_, static_cast<int>(origin.line),
                                origin.source, std::move(text), address}))
                ++leftOut_;
        });
    // A program stored away from PC does not run from its start, which surprises a beginner.
    if (pc && words != 0 && (*pc & (kMemorySize - 1)) != first) {
        // The mask wraps PC into memory before comparing: 256 counts as 0.
        ++warnings_;
        if (!messages_.Add({MessageKind::kWarning, file_, firstLine_, firstSource_,
                            StartMessage(*pc, first), first}))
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
    // Built last, when warnings_ is final.
    std::string summary = LoadSummary({file_, first, words, complaints_, warnings_});
    messages_.Add({MessageKind::kSummary, file_, 0, {}, summary, first});
    messages_.Publish();
    return summary;
}

}  // namespace torvex
