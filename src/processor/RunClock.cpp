// The run clock: one major state per tick; the run flag is consulted only before a fetch.
#include "processor/Processor.h"

namespace torvex {

void Processor::Start() {
    // RUN from a machine standing at a breakpoint fetches the word there.
    if (RunLED.State() == 0 && MajorState == kFetch)
        passBreakpoint_ = true;
    breakpointStop_ = -1;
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

void Processor::StopAtBreakpoint() {
    breakpointStop_ = PC.GetValue();
    StopRun();
    timer_->SetEnabled(false);
    breakpoints.ClearOneShot();
}

void Processor::RunToHere(int address) {
    breakpoints.SetOneShot(address);
    Start();
}

void Processor::PerformState() {
    switch (MajorState) {
        case kFetch:
            FetchCycle();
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
}

void Processor::Timer2_Timer() {
    if (MajorState != kFetch) {
        PerformState();
    } else if (RunLED.State() != 1) {
        timer_->SetEnabled(false);
        breakpoints.ClearOneShot();  // the run has ended
    } else if (!passBreakpoint_ && breakpoints.StopsAt(PC.GetValue()) &&
               singleCont_->State() == 1) {
        StopAtBreakpoint();
    } else {
        passBreakpoint_ = false;
        FetchCycle();
    }
    timer_->SetInterval(fast_->State() == 1 ? kFastPeriod : kSlowPeriod);
}

}  // namespace torvex
