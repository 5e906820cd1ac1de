/*
 * Feeds source text to the assembler line by line and gives memory back as image text. Open and
 * Reload both end in Assemble, but Open goes on from the assembler's present state while Reload
 * resets it and empties the messages first. Two names are kept apart: SaveAs changes currentFile_
 * and leaves lastRead_ alone, so saving under a new name does not change the file Reload stands
 * for.
 */
#include "console/FileSession.h"

#include <utility>

#include "console/FileErrorsText.h"
#include "fileio/LineSplitter.h"
#include "memfile/MemoryImage.h"
#include "messages/LoadRecorder.h"

namespace torvex::console {

FileSession::FileSession(Memory& memory, Assembler& assembler, MessageList& messages)
    : memory_(memory), assembler_(assembler), messages_(messages) {}

Load FileSession::Open(std::string name, std::string_view content) {
    assembler_.ClearLoadErrors();
    currentFile_ = std::move(name);
    // An empty name still clears the load errors and the name Save would use, but lastRead_ stays,
    // so Reload remains possible.
    if (currentFile_.empty())
        return {};
    lastRead_ = currentFile_;
    return Assemble(content, false);
}

Load FileSession::Reload(std::string_view content) {
    if (lastRead_.empty())
        return {};
    assembler_.ClearLoadErrors();
    return Assemble(content, true);
}

void FileSession::ResetAssembler() {
    assembler_.Reset();
}

Load FileSession::Assemble(std::string_view content, bool reset) {
    if (reset) {
        assembler_.Reset();
        messages_.Clear();  // Reload starts afresh, and so do its messages
    }
    Load load;
    load.file = lastRead_;
    // Both starting values are read after any reset and before the first line, since the results
    // below are measured from them. The stored words are a difference: 10 before and 16 after make
    // 6.
    load.first = assembler_.LocationCounter();
    const std::uint64_t storedBefore = assembler_.WordsStored();
    LoadRecorder recorder(assembler_, memory_, messages_, lastRead_);
    fileio::SplitSourceText(content, [&](std::string_view line) { recorder.AssembleLine(line); });
    load.words = assembler_.WordsStored() - storedBefore;
    load.summary = recorder.Finish(load.first, load.words);
    load.complaints = recorder.Complaints();
    load.warnings = recorder.Warnings();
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
