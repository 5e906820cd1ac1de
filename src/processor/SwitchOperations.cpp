// The command switches' operations on the machine: the panel's handlers, its keys and any
// headless runner all come here, so the rules exist once.
#include "processor/Processor.h"

namespace torvex {

void Processor::LoadAddress(int switches) {
    PC.SetValue(switches);
    SetMajorState(kFetch);
}

void Processor::Deposit(int switches) {
    MA.SetValue(PC.GetValue());
    PC.Increment();
    MB.SetValue(switches);
    memory.Store(MA.GetValue(), MB.GetValue());
    StopRun();
}

void Processor::Examine() {
    StopRun();
    MA.SetValue(PC.GetValue());
    PC.Increment();
    MB.SetValue(memory[static_cast<std::size_t>(MA.GetValue())]);
}

}  // namespace torvex
