#include "source/LineBreakpoints.h"

namespace torvex::source {

bool ToggleLineBreakpoint(Breakpoints& breakpoints, const LineMap& lines, int line) {
    const int address = lines.FirstWordOf(line);
    if (address < 0)
        return false;
    breakpoints.Toggle(address);
    return true;
}

std::vector<int> BreakpointLines(const Breakpoints& breakpoints, const LineMap& lines) {
    std::vector<int> marked;
    // Addresses ascend with the lines that stored them, so the lines come out in order.
    for (const int address : breakpoints.Addresses()) {
        const int line = lines.StoredBy(address);
        if (line != 0 && lines.FirstWordOf(line) == address)
            marked.push_back(line);
    }
    return marked;
}

}  // namespace torvex::source
