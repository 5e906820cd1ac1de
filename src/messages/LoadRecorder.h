// One file's load into the assembler, told as it goes: every complaint and every warning of
// the file goes into a message list with the file's name, the line's number and text and the
// word it concerns, and at the end what the load stored. The warnings are those torvex-asm -W
// gives, taken from the assembler's notes as it assembles; the source is never read again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "assembler/Assembler.h"
#include "messages/MessageList.h"
#include "messages/NeverDefined.h"
#include "messages/NoteFilter.h"

namespace torvex {

class LoadRecorder : ReportObserver {
public:
    // Listens to assembler until destroyed; file is the name the messages give.
    LoadRecorder(Assembler& assembler, const Memory& memory, MessageList& messages,
                 std::string file);
    ~LoadRecorder();
    LoadRecorder(const LoadRecorder&) = delete;
    LoadRecorder& operator=(const LoadRecorder&) = delete;

    // The next line of the file into the assembler.
    void AssembleLine(std::string_view line);

    // After the file's last line: a warning for each name the file used and left undefined,
    // and, given the PC of a panel the file was loaded into, one when PC is not at the first
    // word stored; then the summary of what it stored from first, which is also returned. The
    // list's views hear of it all now.
    std::string Finish(int first, std::uint64_t words, std::optional<int> pc = std::nullopt);

    std::uint64_t Complaints() const { return complaints_; }
    std::uint64_t Warnings() const { return warnings_; }

private:
    void Reported(std::string_view message) override;
    void Record(MessageKind kind, std::string text, int address);

    Assembler& assembler_;
    const Memory& memory_;
    MessageList& messages_;
    std::string file_;
    NoteFilter filter_;
    int line_ = 0;
    std::string_view source_;
    int lineStart_ = 0;  // the location counter when the line began
    int firstLine_ = 0;  // the first line that stored a word, 0 before it
    std::string firstSource_;
    NeverDefined neverDefined_;  // the pending entries this file recorded
    std::uint64_t complaints_ = 0;
    std::uint64_t warnings_ = 0;
    std::uint64_t leftOut_ = 0;  // not kept in the list
};

}  // namespace torvex
