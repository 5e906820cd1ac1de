/*
 * Turns pointer, key and clock input into actions of the machine, and keeps a copy of what the
 * last load left. Pointer and keys both end in Press and Release, which move a switch and pass the
 * move to Act; Act tells the watchers, then has the processor carry out the command with the value
 * of the data switches. Loads go through files_, whose hooks, set in the constructor, let the
 * history remember the machine before a load and KeepLoad copy it afterwards.
 */
#include "console/Console.h"

#include <optional>
#include <utility>

#include "console/PanelKeys.h"

namespace torvex::console {

namespace {

// Command switches are numbered after the eight data switches, so the one with value 0 in the
// layout is switch 8.
constexpr int Command(layout::CommandSwitch which) {
    return Console::kDataSwitches + static_cast<int>(which);
}

}  // namespace

// The clock, the run switches and the history are bound before PowerOn, which therefore finds them
// in place. The processor holds pointers to members and the hooks hold this, so the object has to
// stay where it is; its copying is deleted.
Console::Console(const MemoryFill& fill, Timer* runClock) {
    for (std::size_t k = 0; k < layout::kCommandSwitches.size(); ++k)
        Switch(kDataSwitches + static_cast<int>(k)) =
            PanelSwitch(layout::kCommandSwitches[k].settings);
    processor_.BindTimer(runClock != nullptr ? runClock : &timer_);
    processor_.BindRunSwitches(&Switch(Command(layout::kHalt)),
                               &Switch(Command(layout::kSingleCont)),
                               &Switch(Command(layout::kFast)));
    processor_.AttachHistory(&history_);
    processor_.PowerOn(fill);
    files_.SetBeforeLoad(
        [this](const std::string& name, bool reload) { processor_.RememberLoad(name, reload); });
    // The summary is set before KeepLoad tells the load watchers, so a watcher that reads the
    // memory table then finds the new note.
    files_.SetLoaded([this](const Load& load) {
        memoryTable_.ShowLoadSummary(load.summary);
        KeepLoad(load);
    });
}

std::int16_t Console::SwitchState(int index) const {
    return Switch(index).state;
}

bool Console::SwitchBiased(int index) const {
    return Switch(index).biased;
}

void Console::RestoreMachine(const MachineState& state, std::optional<std::uint64_t> seed) {
    processor_.LoadState(state);
    processor_.RestoreMemorySeed(seed);
    processor_.AttachHistory(&history_);
}

int Console::SwitchRegister() const {
    return ReadSwitchRegister();
}

int Console::ReadSwitchRegister() const {
    int sum = 0;
    // Goes from switch 7 down to 0, doubling the sum each time. With switches 0 and 2 set, the sum
    // is 1 after switch 2, 2 after switch 1 and 5 after switch 0.
    for (int i = kDataSwitches - 1; i >= 0; --i)
        sum = sum * 2 + (Switch(i).Set() ? 1 : 0);
    return sum;
}

void Console::Press(int index) {
    Act(index, Switch(index).Press());
}

void Console::Release(int index, bool onSwitch) {
    Act(index, Switch(index).Release(onSwitch));
}

// The switch has moved; its views hear of it, then the command acts as the panel's handlers
// do: LOAD ADDR on release, DEP, EXAM and RUN on the press.
void Console::Act(int index, const SwitchMove& move) {
    // A press or release that led to no action is neither announced nor acted on.
    if (move.action == SwitchAction::kNone)
        return;
    switchWatchers_.Notify(
        [index, &move](SwitchObserver& observer) { observer.SwitchMoved(index, move); });
    if (move.action == SwitchAction::kUp && index == Command(layout::kLoadAddr)) {
        LoadSw_NotifyUp();
    } else if (move.action == SwitchAction::kDown) {
        if (index == Command(layout::kDeposit)) {
            DepositSw_NotifyDown();
        } else if (index == Command(layout::kExamine)) {
            ExamineSw_NotifyDown();
        } else if (index == Command(layout::kRun)) {
            RunSw_NotifyDown();
        }
    }
}

// The machine knows what each command does; the handlers give it the switch register.
void Console::LoadSw_NotifyUp() {
    processor_.LoadAddress(ReadSwitchRegister());
}

void Console::DepositSw_NotifyDown() {
    processor_.Deposit(ReadSwitchRegister());
}

void Console::ExamineSw_NotifyDown() {
    processor_.Examine();
}

void Console::RunSw_NotifyDown() {
    processor_.Start();
}

// The result says whether the key belongs to the panel, not whether something happened: repeats
// and releases that do nothing still return true. A key with a modifier is turned away before any
// other test.
bool Console::Key(int key, bool down, bool autoRepeat, bool modifier, bool shift) {
    if (modifier)
        return false;
    if (IsStepBackKey(key)) {
        // autoRepeat is not looked at here, unlike below, so each repeat of a held key steps back
        // once more.
        if (down)
            StepBack(shift);
        return true;
    }
    if (const std::optional<std::size_t> command = CommandForKey(key)) {
        const std::size_t k = *command;
        if (autoRepeat)
            return true;
        const int index = kDataSwitches + static_cast<int>(k);
        // keyHeld_ pairs each press with one release. A key-up without a press before it, or one
        // that comes after ReleaseHeldKeys, finds false and moves nothing.
        if (down && !keyHeld_.at(k)) {
            keyHeld_.at(k) = true;
            Press(index);
        } else if (!down && keyHeld_.at(k)) {
            keyHeld_.at(k) = false;
            Release(index, true);
        }
        return true;
    }
    const std::optional<int> typed = DataSwitchesAfterKey(SwitchRegister(), key);
    if (!typed)
        return false;
    if (down && !autoRepeat) {
        // Each switch that differs is clicked, as the mouse would click it.
        for (int i = 0; i < kDataSwitches; ++i) {
            // Going from 5 (101) to 6 (110) clicks switches 0 and 1 and leaves switch 2 alone, so
            // watchers hear only of switches that differ.
            if (Switch(i).state != ((*typed >> i) & 1)) {
                Press(i);
                Release(i, true);
            }
        }
    }
    return true;
}

void Console::ReleaseHeldKeys() {
    for (std::size_t k = 0; k < keyHeld_.size(); ++k) {
        if (keyHeld_.at(k)) {
            keyHeld_.at(k) = false;
            Release(kDataSwitches + static_cast<int>(k), true);
        }
    }
}

// The load summary goes only when something was undone; a step back that was refused leaves the
// note standing.
bool Console::StepBack(bool instruction) {
    const bool back = instruction ? processor_.StepBackInstruction() : processor_.StepBack();
    if (back)
        memoryTable_.ClearLoadSummary();
    return back;
}

Load Console::Open(std::string name, std::string_view content) {
    return files_.Open(std::move(name), content);
}

Load Console::Reload(std::string_view content) {
    return files_.Reload(content);
}

Load Console::Assemble(std::string name, std::string_view text) {
    return files_.Assemble(std::move(name), text);
}

// Runs from the loaded hook, before the file command returns to its caller. A word counts as
// stored when StoredBy gives a line number other than 0. The watchers come last, when lastLoad_
// and the count are complete.
void Console::KeepLoad(const Load& load) {
    lastLoad_.machine = processor_.SaveState();
    for (int address = 0; address < kMemorySize; ++address)
        lastLoad_.stored[static_cast<std::size_t>(address)] =
            files_.LoadLines().StoredBy(address) != 0;
    lastLoad_.complaints = load.complaints;
    lastLoad_.seed = processor_.MemorySeed();
    ++loads_;
    loadWatchers_.Notify([](LoadObserver& observer) { observer.Loaded(); });
}

int Console::Advance(double milliseconds) {
    return timer_.Advance(milliseconds, [this] { processor_.Timer2_Timer(); });
}

}  // namespace torvex::console
