// The grading options: words and registers set before the run, and the expectations checked
// after it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "assembler/Assembler.h"
#include "cli/Options.h"
#include "processor/Processor.h"

namespace torvex::cli {

// The first --set or --expect whose label the symbol table does not hold, as the usage error
// to print; empty when every one is known.
std::string UnknownLabel(const Assembler& assembler, const Options& options);

// --set: each value into memory at its address (every label known).
void ApplySets(const Assembler& assembler, std::span<const Assignment> sets, Memory& memory);
void ApplySets(const Assembler& assembler, std::span<const Assignment> sets, Memory::Words& words);

// --break: a breakpoint at each address or label (every label known).
void ApplyBreakpoints(const Assembler& assembler, std::span<const std::string> breaks,
                      Breakpoints& breakpoints);

// --reg: each value into its register.
void ApplyRegisters(std::span<const Assignment> registers, Processor& processor);
void ApplyRegisters(std::span<const Assignment> registers, MachineState& machine);

struct ExpectationResult {
    std::string what;  // as typed
    int address;       // -1 for a register
    int got;
    int want;
    bool ok() const { return got == want; }
};

std::vector<ExpectationResult> CheckExpectations(const Assembler& assembler,
                                                 std::span<const Assignment> expectations,
                                                 const Processor& processor);
std::vector<ExpectationResult> CheckExpectations(const Assembler& assembler,
                                                 std::span<const Assignment> expectations,
                                                 const MachineState& machine);

// "PROD (013) = 024, want 030", "013 = 024, want 030", "AC = 024, want 030".
std::string ExpectationText(const ExpectationResult& result);

// "expect: " and the expectation's text.
std::string FailureLine(const ExpectationResult& result);

}  // namespace torvex::cli
