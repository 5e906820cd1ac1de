// Which of the assembler's notes become warnings, the same for every tool that warns: a file
// that runs past the end of memory is warned of once, and a name that a warning of its line
// already explains (a lone i, a 9) is not warned of again when it is never defined.
#pragma once

#include <string_view>

#include "assembler/Assembler.h"

namespace torvex {

class NoteFilter {
public:
    void StartFile() { beyondWarned_ = false; }
    void StartLine() { explained_ = {}; }

    // Whether note becomes a warning. Called for every note, in order.
    bool Warns(const Note& note);

    // A pending name of the current line that one of its warnings explained.
    bool Explained(std::string_view name) const { return !name.empty() && name == explained_; }

private:
    bool beyondWarned_ = false;
    std::string_view explained_;  // into the current line, like the note's own text
};

}  // namespace torvex
