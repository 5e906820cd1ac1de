// Which line of the last load stored each word. A load stores from the location counter on and
// never goes back, so a line's words are one run of addresses, and only 377, where a source
// longer than memory keeps storing, is ever stored twice. A word counts as its line's only
// while it holds what the load left there: a deposit, an edit or a store by the program itself
// takes it from its line, and stepping back to the load's word gives it back.
#pragma once

#include <array>

#include "words/Memory.h"

namespace torvex::source {

class LineMap {
public:
    // Forgets every line: nothing loaded yet.
    void Clear();
    // The assembler stored a word at address (0 to 255) for line (from 1). The latest store at
    // an address wins.
    void Stored(int address, int line);
    // The load is done: the words memory holds now are the lines' words (a reference completed
    // after its word was stored has changed it since).
    void Seal(const Memory& memory);

    // The line that stored the word at address, or 0 when no line of the load did or the word
    // has changed since.
    int LineOf(int address, const Memory& memory) const;
    // The line that stored the word at address last, whatever the word holds now; 0 for none.
    int StoredBy(int address) const { return lines_[static_cast<std::size_t>(address & 0xFF)]; }
    // The address of the first word line stored, whatever it holds now, or -1 for none (a line
    // that stores nothing, or whose only word a later line replaced at 377).
    int FirstWordOf(int line) const;

private:
    std::array<int, kMemorySize> lines_{};  // 0: no line
    std::array<int, kMemorySize> words_{};  // what the load left at each address
};

}  // namespace torvex::source
