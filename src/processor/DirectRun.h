// A run at CONT that no view watches: whole instructions, each its fetch, its defer when it
// is indirect and its execute performed at once on plain words, without the run clock, the
// lamps, the history or the breakpoints. The steps are the processor's own (InstructionSteps),
// and the run leaves the machine as the same run tick by tick leaves it: every register and
// word, the instruction register, the opcode lamp, the last major state and the count of
// states. Grading runs thousands of short programs, and a long --run millions of instructions,
// so the tick-by-tick work of the panel is what they spare.
#pragma once

#include <cstdint>

#include "processor/MachineState.h"

namespace torvex {

struct DirectRun {
    std::uint64_t instructions = 0;  // the HLT that ended the run included
    bool halted = false;             // ended by HLT rather than by the limit
};

// Whether a run at CONT fetches another instruction: not after HLT, nor once maxInstructions
// have run. The run tick by tick and the direct run stop alike.
constexpr bool RunFetchesNext(std::uint64_t instructions, std::uint64_t maxInstructions,
                              bool halted) {
    return !halted && instructions < maxInstructions;
}

// From the fetch state, until HLT has been executed or maxInstructions instructions have run;
// state ends in the fetch state.
DirectRun RunDirect(MachineState& state, std::uint64_t maxInstructions);

}  // namespace torvex
