// The grading options: words and registers set before the run, and the expectations checked
// after it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "assembler/Assembler.h"
#include "grading/Options.h"
#include "processor/Processor.h"

namespace torvex::grading {

// Where the --set and --expect of a run go, each label looked up once: the address of each,
// -1 for an expectation of a register.
struct Targets {
    std::vector<int> sets;
    std::vector<int> expectations;
};

// Looks up every --set, --break and --expect of options, the sets' and expectations' into
// targets. The first whose label the symbol table does not hold is the usage error to print;
// empty when every one is known.
std::string FindTargets(const Assembler& assembler, const Options& options, Targets& targets);

// The grading options work on the machine as one value (MachineState): a case's own, or the
// processor's saved and loaded back around them.

// --set: each value into memory at its address.
void ApplySets(std::span<const Assignment> sets, const Targets& targets, Memory::Words& words);

// --break: a breakpoint at each address or label (every label known).
void ApplyBreakpoints(const Assembler& assembler, std::span<const std::string> breaks,
                      Breakpoints& breakpoints);

// --reg: each value into its register.
void ApplyRegisters(std::span<const Assignment> registers, MachineState& machine);

struct ExpectationResult {
    std::string what;  // as typed
    int address;       // -1 for a register
    int got;
    int want;
    bool ok() const { return got == want; }
};

std::vector<ExpectationResult> CheckExpectations(std::span<const Assignment> expectations,
                                                 const Targets& targets,
                                                 const MachineState& machine);

// "PROD (013) = 024, want 030", "013 = 024, want 030", "AC = 024, want 030".
std::string ExpectationText(const ExpectationResult& result);

// "expect: " and the expectation's text.
std::string FailureLine(const ExpectationResult& result);

}  // namespace torvex::grading
