// File > Open, Save, Save As, Reload and Reset Assembler where there is no file system: the
// front end hands over a file's name and content as the user picked or dropped it, and takes
// the memory image away to be downloaded. The rules are the desktop's: Open stores from the
// location counter on, Reload resets the assembler first and reads the file Open last read,
// Save uses the name Open or Save As set and otherwise asks as Save As does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "assembler/Assembler.h"
#include "messages/MessageList.h"
#include "source/LineMap.h"
#include "words/Memory.h"

namespace torvex::console {

constexpr std::string_view kOpenTitle = "Open *.ASM File";
constexpr std::string_view kSaveTitle = "Save *.ASM File";
// A load that failed inside the emulator, as a front end that can catch it says so.
constexpr std::string_view kLoadOutOfMemory = "There is not enough memory to load this file";
constexpr std::string_view kLoadFailed = "The load failed inside the emulator";
// What Save As proposes when no file has been opened or saved: only proposed, never kept.
constexpr std::string_view kProposedName = "Temp.asm";

// What one load did.
struct Load {
    std::string file;
    int first = 0;                 // the location counter it began at
    std::uint64_t words = 0;       // words stored, each store counted
    std::uint64_t complaints = 0;  // reports in the "File errors" box
    std::uint64_t warnings = 0;    // what torvex-asm -W warns of, in the messages
    std::string summary;           // "sum.asm: 6 words at 000-005, no complaints"
    std::string
        fileErrors;  // the box's report, as console::FileErrorsReport gives it; empty: no box
};

class FileSession {
public:
    // Every load's complaints, warnings and summary go into messages.
    FileSession(Memory& memory, Assembler& assembler, MessageList& messages);

    Load Open(std::string name, std::string_view content);
    // A file of size bytes about to be opened or reloaded under name, asked before it is
    // read: the desktop's refusal of a file too large for a source, also listed in the
    // messages as the desktop lists it; empty when it may be read.
    std::string SizeRefusal(const std::string& name, std::uint64_t size);
    // The file Open last read, as read again; nothing when no file has been read.
    Load Reload(std::string_view content);
    void ResetAssembler();
    // Reset Assembler, then text from line 1 as Reload assembles a file: the same messages
    // and load summary, under name (a source window's file, or "untitled"), with no file read.
    // Neither the file Reload reads nor the name Save saves under changes.
    Load Assemble(std::string name, std::string_view text);

    // The last load's lines: which line stored each word, and where its messages begin.
    const source::LineMap& LoadLines() const { return lines_; }
    std::size_t LoadMessages() const { return loadMessages_; }

    bool CanReload() const { return !lastRead_.empty(); }
    const std::string& LastRead() const { return lastRead_; }
    // The name Save saves under without asking; empty when it asks as Save As does.
    const std::string& CurrentFile() const { return currentFile_; }
    // The name Save As proposes.
    std::string SaveAsProposal() const;
    // Save As chose name: the image to write under it, and the name is kept for Save. An
    // empty name saves nothing and keeps nothing.
    std::string SaveAs(const std::string& name);
    // The image as it is now: 256 lines of octal, 1280 bytes.
    std::string ImageText() const;

private:
    Load LoadText(std::string file, std::string_view content, bool reset);

    Memory& memory_;
    Assembler& assembler_;
    MessageList& messages_;
    std::string currentFile_;
    std::string lastRead_;
    source::LineMap lines_;
    std::size_t loadMessages_ = 0;
};

}  // namespace torvex::console
