// The history in words, for any view that lists it: each major state as the trace's note
// gives it ("FETCH 003: MA<-PC, PC+1, MB<-M[MA]") and each change from outside a run as what
// it did ("DEP 004: M[004]<-350").
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "processor/History.h"
#include "processor/Processor.h"

namespace torvex {

// The newest count entries of the history of processor, oldest first; none without one.
std::vector<std::string> HistoryLines(const Processor& processor, std::size_t count);

// The line of one change from outside a run.
std::string ChangeLine(const OutsideChange& change);

// How far back one can step: "Back 1234 major states, 5 other changes".
std::string HistoryReach(const History& history);

// The line under the memory table after a run stopped at a breakpoint: "Breakpoint at 012".
std::string BreakpointNote(int address);

}  // namespace torvex
