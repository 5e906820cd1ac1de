#include "processor/DirectRun.h"

#include "isa/MajorStates.h"
#include "processor/InstructionSteps.h"
#include "processor/Processor.h"
#include "words/Memory.h"

namespace torvex {

namespace {

// A register as a plain word: the steps' SetValue keeps the low 8 bits, as a display does.
struct PlainRegister {
    std::uint8_t value;
    int GetValue() const { return value; }
    void SetValue(int n) { value = static_cast<std::uint8_t>(n); }
    void Increment() { ++value; }
};

struct PlainMemory {
    Memory::Words& words;
    Word operator[](std::size_t address) const { return words[address]; }
    void Store(int address, int word) { Memory::StoreInto(words, address, word); }
};

// The machine the steps run on: the registers are locals, so they stay in the host's own.
struct PlainMachine {
    PlainRegister PC, MA, MB, AC;
    PlainMemory memory;
    int InstructionRegister;
    bool halted = false;
    void StopRun() { halted = true; }
};

}  // namespace

DirectRun RunDirect(MachineState& state, std::uint64_t maxInstructions) {
    PlainMachine m{{state.pc}, {state.ma},     {state.mb},
                   {state.ac}, {state.memory}, state.instruction};
    DirectRun run;
    MajorStep step = state.lastStep;
    while (RunFetchesNext(run.instructions, maxInstructions, m.halted)) {
        const Decoded word = steps::Fetch(m);
        step = FetchStep(step, m.MA.GetValue(), m.InstructionRegister);
        if (word.indirect) {
            steps::Defer(m);
            step = DeferStep(step);
        }
        const int operateBits = m.MB.GetValue();
        const int pcBefore = m.PC.GetValue();
        steps::Execute(m);
        step = ExecuteStep(step, operateBits, m.PC.GetValue() != pcBefore);
        ++run.instructions;
    }
    run.halted = m.halted;
    state.pc = m.PC.value;
    state.ma = m.MA.value;
    state.mb = m.MB.value;
    state.ac = m.AC.value;
    state.majorState = kFetch;
    if (run.instructions == 0)
        return run;
    state.instruction = static_cast<std::uint8_t>(m.InstructionRegister);
    state.opcodeLamps = OpcodeLampsOf(m.InstructionRegister);
    state.lastStep = step;
    return run;
}

bool Processor::CanRunDirect() const {
    return history_ == nullptr && breakpoints.Empty() && breakpoints.OneShot() < 0 &&
           MajorState == kFetch && singleCont_->State() != 0 && stopSw_->State() != 1;
}

DirectRun Processor::RunDirect(std::uint64_t maxInstructions) {
    Start();
    MachineState state = SaveState();
    const DirectRun run = torvex::RunDirect(state, maxInstructions);
    LoadState(state);
    if (run.instructions > 0)
        passBreakpoint_ = false;
    // The run ends as the clock ends one: its tick finds the RUN lamp dark in the fetch state.
    StopRun();
    Timer2_Timer();
    return run;
}

}  // namespace torvex
