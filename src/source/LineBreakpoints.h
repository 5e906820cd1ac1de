// Breakpoints by line: a line's breakpoint is the one at the first word it stored, the same
// set the memory window marks by address.
#pragma once

#include <vector>

#include "processor/Breakpoints.h"
#include "source/LineMap.h"

namespace torvex::source {

// Toggles the breakpoint at the line's first word; false when the line stored no word.
bool ToggleLineBreakpoint(Breakpoints& breakpoints, const LineMap& lines, int line);

// The lines whose first word holds a breakpoint, in order.
std::vector<int> BreakpointLines(const Breakpoints& breakpoints, const LineMap& lines);

}  // namespace torvex::source
