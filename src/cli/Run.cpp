#include "cli/Run.h"

namespace torvex::cli {

RunResult RunProgram(Processor& processor, std::uint64_t maxInstructions,
                     const StateObserver& observer) {
    RunResult result;
    processor.Start();
    while (!processor.IsStopped()) {
        const std::int32_t state = processor.MajorState;
        if (state == kFetch && processor.IsRunning() && result.instructions == maxInstructions)
            processor.StopRun();
        // A fetch tick with the RUN lamp dark only switches the clock off.
        const bool performs = state != kFetch || processor.IsRunning();
        processor.Timer2_Timer();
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

}  // namespace torvex::cli
