// The history's side of the machine: what a change records before it happens, and how the
// machine is taken back, by putting back the newest point of the history and performing again
// the major states that followed it, all but the last.
#include <algorithm>
#include <string>

#include "processor/Processor.h"

namespace torvex {

namespace {

std::uint8_t Byte(int value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

}  // namespace

MachineState Processor::SaveState() const {
    MachineState state;
    std::copy(memory.begin(), memory.end(), state.memory.begin());
    state.pc = Byte(PC.GetValue());
    state.ma = Byte(MA.GetValue());
    state.mb = Byte(MB.GetValue());
    state.ac = Byte(AC.GetValue());
    state.instruction = Byte(InstructionRegister);
    for (std::size_t i = 0; i < OpcodeLED.size(); ++i)
        state.opcodeLamps |= static_cast<std::uint8_t>(OpcodeLED[i].State() << i);
    state.majorState = MajorState;
    state.lastStep = lastStep_;
    return state;
}

void Processor::LoadState(const MachineState& state) {
    memory.Assign(state.memory);
    PC.SetValue(state.pc);
    MA.SetValue(state.ma);
    MB.SetValue(state.mb);
    AC.SetValue(state.ac);
    InstructionRegister = state.instruction;
    for (std::size_t i = 0; i < OpcodeLED.size(); ++i)
        OpcodeLED[i].SetState((state.opcodeLamps >> i) & 1);
    SetMajorState(state.majorState);
    lastStep_ = state.lastStep;
}

void Processor::AttachHistory(History* history) {
    history_ = history;
    if (history_ != nullptr)
        history_->Clear();
}

void Processor::Remember(Change change, int address, int value) {
    breakpointStop_ = -1;
    if (history_ != nullptr)
        history_->BeginChange({change, address & 0xFF, value & 0xFF, {}}, SaveState());
}

void Processor::EditWord(int address, int word) {
    Remember(Change::kEdit, address, word);
    memory.Store(address, word);
}

void Processor::RememberLoad(std::string_view fileName, bool reload) {
    breakpointStop_ = -1;
    if (history_ != nullptr)
        history_->BeginChange(
            {reload ? Change::kReload : Change::kOpen, 0, 0, std::string(fileName)}, SaveState());
}

void Processor::Replay(const MachineState& from, std::size_t states) {
    if (states == 0) {
        LoadState(from);
        return;
    }
    // On a machine of its own, so that the views see only where it ends.
    Processor scratch;
    scratch.LoadState(from);
    for (std::size_t i = 0; i < states; ++i)
        scratch.PerformState();
    LoadState(scratch.SaveState());
}

bool Processor::UndoOne() {
    History& history = *history_;
    for (;;) {
        const std::size_t states = history.States(0);
        if (states > 0) {
            Replay(history.Back(0).start, states - 1);
            history.KeepStates(states - 1);
            return true;
        }
        if (history.Segments() <= 1)
            return false;  // the oldest point: nothing before it is kept
        const Change cause = history.Back(0).cause.change;
        history.DropNewest();
        // The point was only where the states went on: the same machine as the end of the one
        // before, so nothing has been undone yet.
        if (cause == Change::kContinued)
            continue;
        Replay(history.Back(0).start, history.States(0));
        return true;
    }
}

bool Processor::NewestIsOutside() const {
    for (std::size_t age = 0; age < history_->Segments(); ++age) {
        if (history_->States(age) > 0)
            return false;
        const Change cause = history_->Back(age).cause.change;
        if (cause != Change::kContinued)
            return IsOutside(cause);
    }
    return false;
}

bool Processor::StepBack() {
    if (!CanStepBack())
        return false;
    history_->Settle(SaveState());
    if (!UndoOne())
        return false;
    breakpointStop_ = -1;
    passBreakpoint_ = false;
    return true;
}

bool Processor::StepBackInstruction() {
    if (!CanStepBack())
        return false;
    history_->Settle(SaveState());
    const bool outside = NewestIsOutside();
    if (!UndoOne())
        return false;
    // Each undone state leaves the machine before it: in the fetch state once the fetch that
    // began the instruction is undone.
    while (!outside && MajorState != kFetch && UndoOne()) {
    }
    breakpointStop_ = -1;
    passBreakpoint_ = false;
    return true;
}

}  // namespace torvex
