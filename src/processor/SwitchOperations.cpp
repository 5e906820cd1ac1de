// The command switches' operations on the machine: the panel's handlers, its keys and any
// headless runner all come here, so the rules exist once.
#include "processor/Processor.h"

namespace torvex {

void Processor::LoadAddress(int switches) {
    Remember(Change::kLoadAddress, 0, switches);
    // The rule is the machine state's; what it leaves goes through the registers, which views
    // watch.
    MachineState loaded;
    torvex::LoadAddress(loaded, switches);
    PC.SetValue(loaded.pc);
    SetMajorState(loaded.majorState);
}

void Processor::Deposit(int switches) {
    Remember(Change::kDeposit, PC.GetValue(), switches);
    MA.SetValue(PC.GetValue());
    PC.Increment();
    MB.SetValue(switches);
    memory.Store(MA.GetValue(), MB.GetValue());
    StopRun();
}

void Processor::Examine() {
    Remember(Change::kExamine, PC.GetValue());
    StopRun();
    MA.SetValue(PC.GetValue());
    PC.Increment();
    MB.SetValue(memory[static_cast<std::size_t>(MA.GetValue())]);
}

}  // namespace torvex
