#include "cli/Run.h"

#include "cli/Grading.h"

namespace torvex::cli {

RunResult RunProgram(Processor& processor, std::uint64_t maxInstructions,
                     const StateObserver& observer) {
    // Nothing to tell after each state: whole instructions at a time, to the same end.
    if (!observer && processor.CanRunDirect()) {
        const DirectRun run = processor.RunDirect(maxInstructions);
        return {run.instructions, run.halted, false};
    }
    RunResult result;
    processor.Start();
    while (!processor.IsStopped()) {
        const std::int32_t state = processor.MajorState;
        if (state == kFetch && processor.IsRunning() && result.instructions == maxInstructions)
            processor.StopRun();
        // A fetch tick with the RUN lamp dark only switches the clock off.
        const bool performs = state != kFetch || processor.IsRunning();
        processor.Timer2_Timer();
        if (processor.BreakpointStop() >= 0) {
            result.breakpoint = true;  // stopped in place of the fetch, which was not performed
            break;
        }
        if (!performs)
            continue;
        if (state == kExecute) {
            ++result.instructions;
            // In CONT with HALT not held, only HLT darkens the RUN lamp at an execute.
            result.halted = !processor.IsRunning();
        }
        if (observer)
            observer();
    }
    return result;
}

RunResult RunFromStart(Processor& processor, const Options& options,
                       const StateObserver& observer) {
    if (options.fill == Fill::kZero) {
        processor.MA.SetValue(0);
        processor.MB.SetValue(0);
        processor.AC.SetValue(0);
    }
    processor.LoadAddress(options.start);
    ApplyRegisters(options.registers, processor);
    return RunProgram(processor, options.maxInstructions, observer);
}

RunResult RunFromStart(MachineState& machine, const Options& options) {
    if (options.fill == Fill::kZero)
        machine.ma = machine.mb = machine.ac = 0;
    // LOAD ADDR: PC and the fetch state.
    machine.pc = static_cast<std::uint8_t>(options.start);
    machine.majorState = kFetch;
    ApplyRegisters(options.registers, machine);
    const DirectRun run = RunDirect(machine, options.maxInstructions);
    return {run.instructions, run.halted, false};
}

}  // namespace torvex::cli
