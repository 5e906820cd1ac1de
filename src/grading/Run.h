// Running a program as the panel does in CONT, without the clock's delay.
#pragma once

#include <cstdint>
#include <functional>

#include "grading/Options.h"
#include "processor/Processor.h"

namespace torvex::grading {

struct RunResult {
    std::uint64_t instructions = 0;  // the HLT that ended the run included
    bool halted = false;             // ended by HLT rather than by the limit
    bool breakpoint = false;         // stopped before fetching from a breakpoint
};

// Told after every major state performed, which the processor's LastStep describes.
using StateObserver = std::function<void()>;

// RUN from the PC as it stands, tick by tick, until HLT has been executed, the run is about to
// fetch from one of the processor's breakpoints, or maxInstructions instructions have run.
// Without an observer, and where the processor can, its direct run does the same.
RunResult RunProgram(Processor& processor, std::uint64_t maxInstructions,
                     const StateObserver& observer = {});

// The run the options ask for: MA, MB and AC at 0 (with --fill random as power-on left
// them), PC at --start, the --reg values, then RunProgram up to --max-instructions.
RunResult RunFromStart(Processor& processor, const Options& options,
                       const StateObserver& observer = {});

// The same run on the machine as one value, which no view watches: a grading case. Its
// instructions run whole, as RunDirect runs them.
RunResult RunFromStart(MachineState& machine, const Options& options);

}  // namespace torvex::grading
