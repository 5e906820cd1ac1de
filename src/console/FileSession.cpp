#include "console/FileSession.h"

#include <utility>

#include "console/FileErrorsText.h"
#include "fileio/LineSplitter.h"
#include "fileio/SourceSize.h"
#include "memfile/MemoryImage.h"
#include "messages/LoadRecorder.h"

namespace torvex::console {

FileSession::FileSession(Memory& memory, Assembler& assembler, MessageList& messages)
    : memory_(memory), assembler_(assembler), messages_(messages) {}

Load FileSession::Open(std::string name, std::string_view content) {
    assembler_.ClearLoadErrors();
    currentFile_ = std::move(name);
    if (currentFile_.empty())
        return {};
    lastRead_ = currentFile_;
    return LoadText(lastRead_, content, false);
}

std::string FileSession::SizeRefusal(const std::string& name, std::uint64_t size) {
    const fileio::Status refusal = fileio::SizeRefusal(size);
    if (refusal.ok())
        return {};
    messages_.Add({MessageKind::kNotice, name, 0, {}, refusal.Text(), -1});
    messages_.Publish();
    return refusal.Text();
}

Load FileSession::Reload(std::string_view content) {
    if (lastRead_.empty())
        return {};
    assembler_.ClearLoadErrors();
    return LoadText(lastRead_, content, true);
}

Load FileSession::Assemble(std::string name, std::string_view text) {
    assembler_.ClearLoadErrors();
    return LoadText(std::move(name), text, true);
}

void FileSession::ResetAssembler() {
    assembler_.Reset();
}

Load FileSession::LoadText(std::string file, std::string_view content, bool reset) {
    if (reset) {
        assembler_.Reset();
        messages_.Clear();  // Reload starts afresh, and so do its messages
    }
    Load load;
    load.file = std::move(file);
    load.first = assembler_.LocationCounter();
    const std::uint64_t storedBefore = assembler_.WordsStored();
    loadMessages_ = messages_.Count();
    lines_.Clear();
    int line = 0;
    assembler_.SetStoreObserver([this, &line](int address) { lines_.Stored(address, line); });
    LoadRecorder recorder(assembler_, memory_, messages_, load.file);
    fileio::SplitSourceText(content, [&](std::string_view text) {
        ++line;
        recorder.AssembleLine(text);
    });
    assembler_.SetStoreObserver({});
    load.words = assembler_.WordsStored() - storedBefore;
    load.summary = recorder.Finish(load.first, load.words);
    load.complaints = recorder.Complaints();
    load.warnings = recorder.Warnings();
    lines_.Seal(memory_);
    if (!assembler_.LoadErrors().empty())
        load.fileErrors = FileErrorsReport(assembler_.LoadErrors());
    return load;
}

std::string FileSession::SaveAsProposal() const {
    return currentFile_.empty() ? std::string(kProposedName) : currentFile_;
}

std::string FileSession::SaveAs(const std::string& name) {
    if (name.empty())
        return {};
    currentFile_ = name;
    return ImageText();
}

std::string FileSession::ImageText() const {
    return memfile::MemoryImageText(memory_);
}

}  // namespace torvex::console
