#include "cli/CaseRun.h"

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

CaseResult RunCase(const AssembledProgram& program, std::string_view name, const Options& options,
                   std::uint64_t seed) {
    CaseResult result;
    result.name = name;
    result.randomFill = options.fill == Fill::kRandom;
    result.seed = result.randomFill ? seed : 0;
    if (const std::string unknown = UnknownLabel(program.assembler, options); !unknown.empty()) {
        result.outcome = CaseOutcome::kFail;
        result.message = unknown;
        return result;
    }
    Processor processor;
    if (options.fill == Fill::kRandom)
        processor.PowerOn(seed);
    // The assembler reads no word it has not stored, so its words on any fill are these.
    for (std::size_t address = 0; address < kMemorySize; ++address) {
        if (program.session.wordOrigins[address].file >= 0)
            processor.memory.Store(static_cast<int>(address), program.memory[address]);
    }
    ApplySets(program.assembler, options.sets, processor.memory);
    if (options.run) {
        result.run = RunFromStart(processor, options);
        for (std::size_t i = 0; i < kNamedRegisters.size(); ++i)
            result.registers[i] = (processor.*(kNamedRegisters[i].member)).GetValue();
        if (!result.run->halted) {
            result.outcome = CaseOutcome::kNoHalt;
            result.message = std::to_string(result.run->instructions) + " instructions";
            return result;
        }
    }
    result.expectations = CheckExpectations(program.assembler, options.expectations, processor);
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

}  // namespace torvex::cli
