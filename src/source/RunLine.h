// The line an editor highlights as the machine runs: the one that stored the word at PC, or,
// between an instruction's fetch and its execute, the one that stored the word being executed.
#pragma once

#include <string>

#include "processor/Processor.h"
#include "source/LineMap.h"

namespace torvex::source {

struct RunLine {
    int address = 0;  // the word being run, or to be run next
    int line = 0;     // the line that stored it, from 1; 0 for none
    // For a status line: "Line 7: word 006", or why no line is highlighted.
    std::string status;

    bool operator==(const RunLine&) const = default;
};

// The word at PC in the fetch state, else the word the last fetch took.
int WordBeingRun(const Processor& processor);

RunLine LineBeingRun(const Processor& processor, const LineMap& lines);

}  // namespace torvex::source
