/*
 * Takes a program as assembly left it and turns one case at a time into a CaseResult, then into
 * the line printed for it. A run copies a cached start machine, looks up the case's labels, stores
 * the sets, runs if asked and checks expectations last. The cached machines are built on first
 * use, so cases that share a power-on share that work too.
 */
#include "grading/CaseRun.h"

#include "processor/Processor.h"

namespace torvex::grading {

std::string_view OutcomeWord(CaseOutcome outcome) {
    switch (outcome) {
        case CaseOutcome::kPass:
            return "PASS";
        case CaseOutcome::kFail:
            return "FAIL";
        case CaseOutcome::kNoHalt:
            return "NO HALT";
        case CaseOutcome::kError:
            return "ERROR";
    }
    return "ERROR";
}

std::string CaseLine(CaseOutcome outcome, std::string_view name, std::string_view message) {
    std::string line(OutcomeWord(outcome));
    if (!name.empty())
        line.append(" ").append(name);
    if (!message.empty())
        line.append(": ").append(message);
    return line;
}

PowerOn PowerOnFrom(std::uint64_t seed) {
    Processor machine;
    machine.PowerOn(seed);
    return {seed, machine.SaveState()};
}

MachineState& CaseRunner::Start(const PowerOn* poweredOn) {
    if (poweredOn == nullptr && zeroStart_)
        return *zeroStart_;
    if (poweredOn != nullptr) {
        if (const auto made = starts_.find(poweredOn->seed); made != starts_.end())
            return made->second;
    }
    // References into starts_ stay valid when other seeds are added, but not once the entry is
    // erased.
    MachineState& machine =
        poweredOn == nullptr ? zeroStart_.emplace()
                             : starts_.emplace(poweredOn->seed, poweredOn->machine).first->second;
    Memory::Words& words = machine.memory;
    // The assembler reads no word it has not stored, so its words on any fill are these.
    for (std::size_t address = 0; address < words.size(); ++address) {
        // Goes by the stored flag, not the value: a word the program stored as 0 must still
        // replace the random fill.
        if (program_.stored[address])
            words[address] = program_.memory[address];
    }
    return machine;
}

CaseResult CaseRunner::Run(std::string_view name, const Options& options, const PowerOn* poweredOn,
                           bool last) {
    CaseResult result;
    result.name = name;
    result.points = options.points;
    if (poweredOn != nullptr) {
        result.randomFill = true;
        result.seed = poweredOn->seed;
    }
    MachineState& start = Start(poweredOn);
    // Copied before the erase below, which destroys the machine start refers to; the case changes
    // only the copy.
    MachineState machine = start;
    if (last && poweredOn != nullptr)
        starts_.erase(poweredOn->seed);
    // An unknown label ends the case before any run, so run stays empty.
    if (std::string unknown = FindTargets(program_.assembler, options, targets_);
        !unknown.empty()) {
        result.outcome = CaseOutcome::kFail;
        result.message = std::move(unknown);
        return result;
    }
    ApplySets(options.sets, targets_, machine.memory);
    if (options.run) {
        result.run = RunFromStart(machine, options);
        // Read before the halt test, so a case that hits the limit still carries its registers.
        for (std::size_t i = 0; i < kNamedRegisters.size(); ++i)
            result.registers[i] = machine.*(kNamedRegisters[i].word);
        if (!result.run->halted) {
            result.outcome = CaseOutcome::kNoHalt;
            result.message = std::to_string(result.run->instructions) + " instructions";
            return result;
        }
    }
    result.expectations = CheckExpectations(options.expectations, targets_, machine);
    for (const ExpectationResult& expectation : result.expectations) {
        if (expectation.ok())
            continue;
        result.outcome = CaseOutcome::kFail;
        if (!result.message.empty())
            result.message += "; ";
        result.message += "expect " + ExpectationText(expectation);
    }
    return result;
}

}  // namespace torvex::grading
