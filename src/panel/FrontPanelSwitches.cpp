// The command switches' handlers and the switch register they read.
#include "panel/FrontPanel.h"
#include "panel/ToggleSwitch.h"

namespace torvex::panel {

int FrontPanel::ReadSwitchRegister() const {
    int sum = 0;
    int weight = 1;
    for (const ToggleSwitch* sw : switch1_) {
        if (sw->State() == 1)
            sum += weight;
        weight *= 2;
    }
    return sum;
}

// LOAD ADDR acts when released. A running program carries on from the new address.
void FrontPanel::LoadSw_NotifyUp() {
    processor_.PC.SetValue(ReadSwitchRegister());
    processor_.SetMajorState(kFetch);
}

// DEP stops the run after its deposit.
void FrontPanel::DepositSw_NotifyDown() {
    Processor& p = processor_;
    p.MA.SetValue(p.PC.GetValue());
    p.PC.Increment();
    p.MB.SetValue(ReadSwitchRegister());
    p.memory[static_cast<std::size_t>(p.MA.GetValue())] = static_cast<Word>(p.MB.GetValue());
    p.StopRun();
}

// EXAM stops the run before its read.
void FrontPanel::ExamineSw_NotifyDown() {
    Processor& p = processor_;
    p.StopRun();
    p.MA.SetValue(p.PC.GetValue());
    p.PC.Increment();
    p.MB.SetValue(p.memory[static_cast<std::size_t>(p.MA.GetValue())]);
}

void FrontPanel::RunSw_NotifyDown() {
    processor_.Start();
}

}  // namespace torvex::panel
