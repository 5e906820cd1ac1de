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

// LOAD ADDR acts when released, DEP and EXAM when pressed; the machine knows what each does.
void FrontPanel::LoadSw_NotifyUp() {
    processor_.LoadAddress(ReadSwitchRegister());
}

void FrontPanel::DepositSw_NotifyDown() {
    processor_.Deposit(ReadSwitchRegister());
}

void FrontPanel::ExamineSw_NotifyDown() {
    processor_.Examine();
}

void FrontPanel::RunSw_NotifyDown() {
    processor_.Start();
}

}  // namespace torvex::panel
