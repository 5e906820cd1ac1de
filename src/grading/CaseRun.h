// One case of a program: the memory assembly left, on the fill the case asks for, set up,
// run and checked. Not halting and a wrong result are separate outcomes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assembler/Assembler.h"
#include "grading/CaseFile.h"
#include "grading/Grading.h"
#include "grading/Run.h"
#include "processor/RegisterNames.h"

namespace torvex::grading {

enum class CaseOutcome {
    kPass,
    kFail,    // a wrong result, or a label the case names that the program lacks
    kNoHalt,  // the instruction limit came before HLT; its results are not checked
    kError,   // not run: the program's source could not be read
};

// "PASS", "FAIL", "NO HALT", "ERROR": the word that opens the case's line.
std::string_view OutcomeWord(CaseOutcome outcome);

// The case's line as torvex-asm prints it: "PASS small", "FAIL answer: expect PROD (015) =
// 050, want 052", "NO HALT loop: 100000 instructions"; name and message as they are to be
// shown (a terminal's need escaping).
std::string CaseLine(CaseOutcome outcome, std::string_view name, std::string_view message);

struct CaseResult {
    std::string_view name;  // the case's, or empty for the command line's own
    CaseOutcome outcome = CaseOutcome::kPass;
    // What went wrong: "expect PROD (015) = 050, want 052", "100000 instructions", ...
    std::string message;
    std::uint64_t points = 1;  // what the case is worth: earned when it passes
    bool randomFill = false;
    std::uint64_t seed = 0;  // with randomFill
    std::optional<RunResult> run;
    int registers[kNamedRegisters.size()] = {};  // after the run, as kNamedRegisters orders them
    std::vector<ExpectationResult> expectations;

    // The points the case earned: all it is worth when it passed, else none.
    std::uint64_t Earned() const { return outcome == CaseOutcome::kPass ? points : 0; }
};

// The machine as a power-on on a random fill left it, and the fill's seed.
struct PowerOn {
    std::uint64_t seed = 0;
    MachineState machine;
};

// The machine exactly as the panel's power-on from seed leaves it.
PowerOn PowerOnFrom(std::uint64_t seed);

// The words assembly stored: true at each address it stored.
using StoredWords = std::array<bool, kMemorySize>;

// The program as assembly left it, shared by all its cases.
struct AssembledProgram {
    const Assembler& assembler;
    const Memory& memory;       // assembled into zeros
    const StoredWords& stored;  // which words assembly stored
};

// Runs the cases of one program, one after another, each on a copy of the machine its
// power-on and the assembly left, as one value that no view watches: nothing of one case
// reaches the next, and no processor is built or restored for each.
class CaseRunner {
public:
    // targets is where each case's labels are looked up into, kept from case to case.
    CaseRunner(const AssembledProgram& program, Targets& targets)
        : program_(program), targets_(targets) {}

    // Runs the case from the machine as poweredOn left it (null: every word and register 0)
    // with the words assembly stored on top: the machine a File > Open after that power-on
    // leaves. A power-on draws 260 numbers, so the caller makes one for each seed. last: no
    // later case starts from this power-on, so its start machine is not kept.
    CaseResult Run(std::string_view name, const Options& options, const PowerOn* poweredOn,
                   bool last);

private:
    // The machine a case starts from, made once for each power-on.
    MachineState& Start(const PowerOn* poweredOn);

    const AssembledProgram& program_;
    Targets& targets_;
    std::optional<MachineState> zeroStart_;
    std::unordered_map<std::uint64_t, MachineState> starts_;  // by seed
};

}  // namespace torvex::grading
