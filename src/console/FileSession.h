// File > Open, Save, Save As, Reload and Reset Assembler, for every front end: Open stores from
// the location counter on, Reload resets the assembler and the messages first (once the file
// turns out readable) and reads the file Open last read, Save uses the name Open or Save As
// set and otherwise asks as Save As does. The front end reads the file (from its disk, or as
// the user picked or dropped it) and hands its lines over; it shows the boxes a load calls for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "assembler/Assembler.h"
#include "fileio/SourceFile.h"
#include "messages/MessageList.h"
#include "processor/Register.h"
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
    // false: the file could not be read at all, and failure says why; nothing was loaded.
    bool opened = true;
    // Why the file could not be read, or why reading it stopped part-way (the lines before
    // it are loaded); empty when it was read whole. The front end warns of it.
    std::string failure;
    std::string file;              // the name the messages give: the file's, without its folder
    int first = 0;                 // the location counter it began at
    std::uint64_t words = 0;       // words stored, each store counted
    std::uint64_t complaints = 0;  // reports in the "File errors" box
    std::uint64_t warnings = 0;    // what torvex-asm -W warns of, in the messages
    std::string summary;           // "sum.asm: 6 words at 000-005, no complaints"
    // The "File errors" box's report, as console::FileErrorsReport gives it, with the closing
    // line after it when the assembler left complaints out; empty: no box.
    std::string fileErrors;
    // That closing line, on its own ("... and 184 more complaints; torvex-asm many.asm lists
    // them all"), for a front end that shows the file's name in it as text; else empty.
    std::string closingLine;
};

// A load's report before its closing line, whose bytes are each one character; the closing
// line names the file, as text. The whole report when it has no closing line.
std::string_view ReportBeforeClosing(const Load& load);

// Hands a load's lines over, one by one in order, and says how the reading went.
using LineSink = std::function<void(std::string_view line)>;
using LineSource = std::function<fileio::SourceRead(const LineSink& line)>;

class FileSession {
public:
    // Every load's complaints, warnings and summary go into messages; given the panel's PC, a
    // load stored away from it is warned of ("PC is 007: LOAD ADDR 000 to run from the start").
    FileSession(Memory& memory, Assembler& assembler, MessageList& messages,
                const Register* pc = nullptr);

    // A file of size bytes about to be opened or reloaded under name, asked before it is
    // read: the desktop's refusal of a file too large for a source, also listed in the
    // messages as the desktop lists it; empty when it may be read.
    std::string SizeRefusal(const std::string& name, std::uint64_t size);
    // name is the file's whole name, kept for Save and Reload (even when it cannot be read);
    // an empty name reads nothing.
    Load Open(std::string name, const LineSource& read);
    // The file Open last read, as read again; nothing when no file has been read.
    Load Reload(const LineSource& read);
    // The same for a file's whole content handed over.
    Load Open(std::string name, std::string_view content);
    Load Reload(std::string_view content);
    void ResetAssembler();
    // Reset Assembler, then text from line 1 as Reload assembles a file: the same messages
    // and load summary, under name (a source window's file, or "untitled"), with no file read.
    // Neither the file Reload reads nor the name Save saves under changes.
    Load Assemble(std::string name, std::string_view text);

    // The last load's lines: which line stored each word, and where its messages begin.
    const source::LineMap& LoadLines() const { return lines_; }
    std::size_t LoadMessages() const { return loadMessages_; }

    // Told once a file turns out readable, before its first line changes memory, with the
    // file's name as the messages give it and whether it is a Reload.
    void SetBeforeLoad(std::function<void(const std::string& file, bool reload)> hook);
    // Told after every load that read the file, before the front end shows its boxes.
    void SetLoaded(std::function<void(const Load& load)> hook);

    const Memory& memory() const { return memory_; }
    Assembler& assembler() { return assembler_; }
    MessageList& messages() { return messages_; }

    bool CanReload() const { return !lastRead_.empty(); }
    const std::string& LastRead() const { return lastRead_; }
    // The name Save saves under without asking; empty when it asks as Save As does.
    const std::string& CurrentFile() const { return currentFile_; }
    // The name Save As proposes.
    std::string SaveAsProposal() const;
    // Save As chose name: the image to write under it, and the name is kept for Save. An
    // empty name saves nothing and keeps nothing.
    std::string SaveAs(const std::string& name);
    // Save As wrote the image under name itself: the name is kept for Save.
    void SavedAs(std::string name);
    // The image as it is now: 256 lines of octal, 1280 bytes.
    std::string ImageText() const;

private:
    // One load of read's lines, under file as the messages name it; with reset, the assembler
    // and the messages start afresh once the file turns out readable.
    Load LoadFrom(std::string file, const LineSource& read, bool reset);

    Memory& memory_;
    Assembler& assembler_;
    MessageList& messages_;
    const Register* pc_;
    std::string currentFile_;
    std::string lastRead_;
    source::LineMap lines_;
    std::size_t loadMessages_ = 0;
    std::function<void(const std::string&, bool)> beforeLoad_;
    std::function<void(const Load&)> loaded_;
};

}  // namespace torvex::console
