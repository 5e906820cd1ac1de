/*
 * Runs the cases of one assembled program one after another on a single machine, machine_. Start
 * builds the memory a case begins with, once for each power-on, and keeps it in starts_; Run
 * copies it in, resets the registers, applies the case's own settings, runs the program if asked
 * and checks the expectations. Since the machine is shared, whatever a case may change has to be
 * reset before the next one runs.
 */
#include "cli/CaseRun.h"

#include <algorithm>

#include "processor/Processor.h"

namespace torvex::cli {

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

// The key is the pointer, not what it points to, so a Processor passed here has to keep its
// contents while this runner is in use. Null stands for memory filled with zeros.
const Memory::Words& CaseRunner::Start(const Processor* poweredOn) {
    for (const auto& [from, words] : starts_) {
        if (from == poweredOn)
            return words;
    }
    Memory::Words& words = starts_.emplace_back(poweredOn, Memory::Words{}).second;
    if (poweredOn != nullptr)
        std::copy(poweredOn->memory.begin(), poweredOn->memory.end(), words.begin());
    // The assembler reads no word it has not stored, so its words on any fill are these; none
    // lies beyond the highest it stored.
    const auto stored = static_cast<std::size_t>(program_.session.lastStored + 1);
    for (std::size_t address = 0; address < stored; ++address) {
        if (program_.session.wordOrigins[address].line != 0)
            words[address] = program_.memory[address];
    }
    return words;
}

CaseResult CaseRunner::Run(std::string_view name, const Options& options,
                           const Processor* poweredOn) {
    CaseResult result;
    result.name = name;
    if (poweredOn != nullptr) {
        result.randomFill = true;
        result.seed = poweredOn->MemorySeed().value_or(0);
    }
    if (const std::string unknown = UnknownLabel(program_.assembler, options); !unknown.empty()) {
        result.outcome = CaseOutcome::kFail;
        result.message = unknown;
        return result;
    }
    Processor& processor = machine_;
    // Back to the start: the 256 words made once for this power-on, copied.
    processor.memory.Assign(Start(poweredOn));
    for (const NamedRegister& named : kNamedRegisters) {
        (processor.*(named.member))
            .SetValue(poweredOn != nullptr ? (poweredOn->*(named.member)).GetValue() : 0);
    }
    processor.SetMajorState(kFetch);
    // Has to follow the Assign above, which would overwrite the settings.
    ApplySets(program_.assembler, options.sets, processor.memory);
    if (options.run) {
        result.run = RunFromStart(processor, options);
        for (std::size_t i = 0; i < kNamedRegisters.size(); ++i)
            result.registers[i] = (processor.*(kNamedRegisters[i].member)).GetValue();
        // The expectations of a case that did not halt are not checked, but its registers are
        // already recorded.
        if (!result.run->halted) {
            result.outcome = CaseOutcome::kNoHalt;
            result.message = std::to_string(result.run->instructions) + " instructions";
            return result;
        }
    }
    result.expectations = CheckExpectations(program_.assembler, options.expectations, processor);
    for (const ExpectationResult& expectation : result.expectations) {
        if (expectation.ok())
            continue;
        result.outcome = CaseOutcome::kFail;
        // Every failed expectation is reported, not just the first, joined as "expect ...; expect
        // ...".
        if (!result.message.empty())
            result.message += "; ";
        result.message += "expect " + ExpectationText(expectation);
    }
    return result;
}

}  // namespace torvex::cli
