#include "grading/Run.h"

#include "grading/Grading.h"

namespace torvex::grading {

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
        if (state == kFetch && processor.IsRunning() &&
            !RunFetchesNext(result.instructions, maxInstructions, result.halted))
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

namespace {

// MA, MB and AC at 0 (with --fill random as power-on left them), LOAD ADDR at --start, then
// the --reg values.
void PrepareRun(MachineState& machine, const Options& options) {
    if (options.fill == Fill::kZero)
        machine.ma = machine.mb = machine.ac = 0;
    LoadAddress(machine, options.start);
    ApplyRegisters(options.registers, machine);
}

}  // namespace

RunResult RunFromStart(Processor& processor, const Options& options,
                       const StateObserver& observer) {
    MachineState machine = processor.SaveState();
    PrepareRun(machine, options);
    processor.LoadState(machine);
    return RunProgram(processor, options.maxInstructions, observer);
}

RunResult RunFromStart(MachineState& machine, const Options& options) {
    PrepareRun(machine, options);
    const DirectRun run = RunDirect(machine, options.maxInstructions);
    return {run.instructions, run.halted, false};
}

}  // namespace torvex::grading
