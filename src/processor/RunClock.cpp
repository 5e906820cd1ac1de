// The run clock: one major state per tick; the run flag is consulted only before a fetch.
#include "processor/Processor.h"

namespace torvex {

void Processor::Start() {
    RunLED.SetState(1);
    timer_->SetEnabled(true);
}

void Processor::StopRun() {
    RunLED.SetState(0);
}

void Processor::EndOfInstructionCheck() {
    if (singleCont_->State() == 0 || stopSw_->State() == 1)
        StopRun();
}

void Processor::Timer2_Timer() {
    switch (MajorState) {
        case kFetch:
            if (RunLED.State() == 1) {
                FetchCycle();
            } else {
                timer_->SetEnabled(false);
            }
            break;
        case kDefer:
            DeferCycle();
            break;
        case kExecute:
            ExecuteCycle();
            break;
        default:
            break;
    }
    timer_->SetInterval(fast_->State() == 1 ? kFastPeriod : kSlowPeriod);
}

}  // namespace torvex
