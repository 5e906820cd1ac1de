// The Torvex processor: memory, registers, lamps, the major-state cycle and the run clock.
// The registers and lamps are the ones the panel shows; views attach to them and are told of
// every change, so nothing here knows of any view.
#pragma once

#include <array>
#include <cstdint>

#include "processor/LED.h"
#include "processor/LEDByte.h"
#include "processor/RandomSource.h"
#include "processor/SwitchPosition.h"
#include "processor/Timer.h"
#include "processor/Word.h"

namespace torvex {

enum MajorStates : std::int32_t { kFetch = 0, kDefer = 1, kExecute = 2 };

class Processor {
public:
    Processor();
    Processor(const Processor&) = delete;
    Processor& operator=(const Processor&) = delete;

    // The power-on steps: fetch state, AC PC MA MB from the fixed seed, a reseed from the
    // clock, then the 256 memory words.
    void PowerOn();
    // The same with the memory drawn from the given seed instead of the clock (for tests).
    void PowerOn(std::uint64_t memorySeed);

    // The major states; none of them looks at the run flag.
    void FetchCycle();
    void DeferCycle();
    void ExecuteCycle();
    void SetMajorState(std::int32_t state);

    // Run control: the run flag is the RUN lamp.
    void Start();
    void StopRun();
    // One tick of the run clock: exactly one major state while running.
    void Timer2_Timer();
    bool IsRunning() const { return RunLED.State() == 1; }
    // Stopped: RUN dark and the timer off. A stopping machine still finishes its instruction.
    bool IsStopped() const { return RunLED.State() == 0 && !timer_->Enabled(); }

    // The panel plugs in its real timer and switches; until then fixed stand-ins serve
    // (timer enabled at 5 ms, CONT, FAST, HALT not held).
    void BindTimer(Timer* timer);
    void BindRunSwitches(const SwitchPosition* stopSw, const SwitchPosition* singleCont,
                         const SwitchPosition* fast);
    Timer& Timer2() { return *timer_; }
    const Timer& Timer2() const { return *timer_; }

    Memory memory{};
    std::int32_t MajorState = kFetch;
    std::int16_t InstructionRegister = 0;

    LEDByte PC, MA, MB, AC;
    std::array<LED, 8> OpcodeLED;
    LED FetchLED, DeferLED, ExecuteLED, RunLED;

private:
    void PowerOnRegisters();
    void PowerOnMemory();
    void OperateGroup1(int bits);
    void OperateGroup2(int bits);
    void EndOfInstructionCheck();

    RandomSource random_;
    ManualTimer defaultTimer_;
    FixedSwitch defaultHalt_{0}, defaultSingleCont_{1}, defaultFast_{1};
    Timer* timer_ = &defaultTimer_;
    const SwitchPosition* StopSw = &defaultHalt_;
    const SwitchPosition* SingleCont = &defaultSingleCont_;
    const SwitchPosition* Fast = &defaultFast_;
};

}  // namespace torvex
