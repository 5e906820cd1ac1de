// The Torvex processor: memory, registers, lamps, the major-state cycle, the run clock and the
// operations of the panel's command switches. The registers and lamps are the ones the panel
// shows; views watch them and are told of every change, so nothing here knows of any view.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "isa/MajorStates.h"
#include "processor/Breakpoints.h"
#include "processor/DirectRun.h"
#include "processor/History.h"
#include "processor/Lamp.h"
#include "processor/MachineState.h"
#include "processor/MajorStep.h"
#include "processor/RandomSource.h"
#include "processor/Register.h"
#include "processor/SwitchPosition.h"
#include "processor/Timer.h"
#include "words/Memory.h"

namespace torvex {

// What the memory holds at power-on: words drawn from a seed, the clock's unless one is given,
// or zeros.
struct MemoryFill {
    bool zero = false;
    std::optional<std::uint64_t> seed;
};

class Processor {
public:
    Processor();
    Processor(const Processor&) = delete;
    Processor& operator=(const Processor&) = delete;

    // The power-on steps: fetch state, AC PC MA MB from the fixed seed, a reseed from the
    // clock, then the 256 memory words. The registers come from the fixed seed at every call,
    // so they show the same four values at every start.
    void PowerOn();
    // The same with the memory drawn from the given seed instead of the clock, so that a
    // power-on can be reproduced.
    void PowerOn(std::uint64_t memorySeed);
    // The power-on with the memory filled as fill says.
    void PowerOn(const MemoryFill& fill);
    // The seed the memory was drawn from at the last power-on; none when it was zeroed.
    std::optional<std::uint64_t> MemorySeed() const { return memorySeed_; }
    // The seed as a kept machine gives it back, with its memory (LoadState).
    void RestoreMemorySeed(std::optional<std::uint64_t> seed) { memorySeed_ = seed; }

    // The major states; none of them looks at the run flag.
    void FetchCycle();
    void DeferCycle();
    void ExecuteCycle();
    void SetMajorState(std::int32_t state);

    // What the command switches do; the data switches' value is switches, 0 to 255.
    // LOAD ADDR (on release): PC takes the value and the machine is in the fetch state; a run
    // carries on from there.
    void LoadAddress(int switches);
    // DEP: the value is stored at PC and PC moves on; the run stops after the deposit.
    void Deposit(int switches);
    // EXAM: the run stops, then MB shows the word at PC and PC moves on.
    void Examine();

    // Run control: the run flag is the RUN lamp.
    void Start();
    void StopRun();
    // One tick of the run clock: exactly one major state while running.
    void Timer2_Timer();
    bool IsRunning() const { return RunLED.State() == 1; }
    // Stopped: RUN dark and the timer off. A stopping machine still finishes its instruction.
    bool IsStopped() const { return RunLED.State() == 0 && !timer_->Enabled(); }

    // Whether RunDirect can stand in for the run clock: no history counts the states, no
    // breakpoint is set, SINGLE/CONT is at CONT, HALT is not held, and the machine stands in the
    // fetch state.
    bool CanRunDirect() const;
    // RUN, then whole instructions until HLT or maxInstructions, as the clock would run them
    // tick by tick; the machine, the RUN lamp and the timer end as that run leaves them, and
    // views hear only of where it ends.
    DirectRun RunDirect(std::uint64_t maxInstructions);

    // The panel plugs in its real timer and switches; until then fixed stand-ins serve
    // (timer enabled at 5 ms, CONT, FAST, HALT not held).
    void BindTimer(Timer* timer);
    void BindRunSwitches(const SwitchPosition* stopSw, const SwitchPosition* singleCont,
                         const SwitchPosition* fast);
    Timer& Timer2() { return *timer_; }
    const Timer& Timer2() const { return *timer_; }

    // The major state last performed; a state before the first one after power-on is -1.
    const MajorStep& LastStep() const { return lastStep_; }

    // A run at CONT stops when it is about to fetch from a breakpoint, standing in the fetch
    // state as after HLT; RUN from there fetches the word under PC. SINGLE ignores them.
    Breakpoints breakpoints;
    // Run to Here: a breakpoint at address until the next stop, then RUN.
    void RunToHere(int address);
    // The address of the breakpoint the run stopped at, until the machine next changes; else -1.
    int BreakpointStop() const { return breakpointStop_; }

    // With a history attached, every major state is counted there and every change from
    // outside a run (LOAD ADDR, DEP, EXAM, EditWord, RememberLoad) recorded before it happens.
    // Power-on empties it; null detaches it.
    void AttachHistory(History* history);
    const History* GetHistory() const { return history_; }
    // A word changed from outside a run, as the memory window's edit: recorded, then stored;
    // registers and the run are left alone.
    void EditWord(int address, int word);
    // Before a file is assembled into memory, so that the load can be undone as one change.
    void RememberLoad(std::string_view fileName, bool reload);
    // While stopped: undoes the newest major state or change from outside a run; every
    // register, lamp and word is back as it was before it, and RUN goes on from there. False
    // when running or stopping, or when there is nothing to undo.
    bool StepBack();
    // Whether StepBack and StepBackInstruction may undo anything now: the one rule the Debug
    // menu's items and the page's buttons are enabled by.
    bool CanStepBack() const { return IsStopped() && history_ != nullptr; }
    // While stopped: back to the fetch state the last instruction began in; a change from
    // outside a run made since is undone on its own.
    bool StepBackInstruction();

    // The machine as one value, and the same put back through the registers, lamps and memory
    // (the RUN lamp and the run are left alone), so that every view follows.
    MachineState SaveState() const;
    void LoadState(const MachineState& state);
    // The major state MajorState names, without looking at the run flag.
    void PerformState();

    Memory memory;
    std::int32_t MajorState = kFetch;
    std::int16_t InstructionRegister = 0;

    Register PC, MA, MB, AC;
    std::array<Lamp, 8> OpcodeLED;
    Lamp FetchLED, DeferLED, ExecuteLED, RunLED;

private:
    void PowerOnRegisters();
    void PowerOnMemory();
    void EndOfInstructionCheck();
    void StopAtBreakpoint();
    // Before each major state: counted, and now and then a point the history replays from.
    void CountState() {
        if (history_ != nullptr && history_->CountState())
            history_->Checkpoint(SaveState(), true);
    }
    void Remember(Change change, int address, int value = 0);
    bool UndoOne();
    bool NewestIsOutside() const;
    void Replay(const MachineState& from, std::size_t states);

    MajorStep lastStep_;
    History* history_ = nullptr;
    int breakpointStop_ = -1;
    // Set by RUN from a stopped machine in the fetch state: its first fetch passes a breakpoint.
    bool passBreakpoint_ = false;
    RandomSource random_;
    std::optional<std::uint64_t> memorySeed_;
    ManualTimer defaultTimer_;
    FixedSwitch defaultHalt_{0}, defaultSingleCont_{1}, defaultFast_{1};
    Timer* timer_ = &defaultTimer_;
    // The panel's StopSw (the HALT switch), SingleCont and Fast, as the run clock reads them.
    const SwitchPosition* stopSw_ = &defaultHalt_;
    const SwitchPosition* singleCont_ = &defaultSingleCont_;
    const SwitchPosition* fast_ = &defaultFast_;
};

}  // namespace torvex
