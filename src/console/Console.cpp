#include "console/Console.h"

#include <optional>
#include <utility>

#include "console/PanelKeys.h"

namespace torvex::console {

namespace {

constexpr int Command(layout::CommandSwitch which) {
    return Console::kDataSwitches + static_cast<int>(which);
}

}  // namespace

Console::Console() {
    for (std::size_t k = 0; k < layout::kCommandSwitches.size(); ++k) {
        const layout::SwitchSettings& settings = layout::kCommandSwitches[k].settings;
        Position& sw = At(kDataSwitches + static_cast<int>(k));
        sw.biased = settings.biased;
        sw.colour = settings.colour;
        sw.state = settings.state > 0 ? 1 : 0;
    }
    processor_.BindTimer(&timer_);
    processor_.BindRunSwitches(&At(Command(layout::kHalt)), &At(Command(layout::kSingleCont)),
                               &At(Command(layout::kFast)));
    processor_.PowerOn();
    processor_.AttachHistory(&history_);
}

std::int16_t Console::SwitchState(int index) const {
    return At(index).state;
}

bool Console::SwitchBiased(int index) const {
    return At(index).biased;
}

int Console::SwitchRegister() const {
    int sum = 0;
    for (int i = kDataSwitches - 1; i >= 0; --i)
        sum = sum * 2 + At(i).state;
    return sum;
}

void Console::Press(int index) {
    Position& sw = At(index);
    Act(index, sw.grip.Press(sw.biased));
}

void Console::Release(int index, bool onSwitch) {
    Position& sw = At(index);
    Act(index, sw.grip.Release(sw.biased, onSwitch));
}

// The position first, then what the panel's handlers do on it: LOAD ADDR on release, DEP,
// EXAM and RUN on the press.
void Console::Act(int index, SwitchAction action) {
    Position& sw = At(index);
    switch (action) {
        case SwitchAction::kDown:
            sw.state = 1;
            if (index == Command(layout::kDeposit)) {
                processor_.Deposit(SwitchRegister());
            } else if (index == Command(layout::kExamine)) {
                processor_.Examine();
            } else if (index == Command(layout::kRun)) {
                processor_.Start();
            }
            break;
        case SwitchAction::kUp:
            sw.state = 0;
            if (index == Command(layout::kLoadAddr))
                processor_.LoadAddress(SwitchRegister());
            break;
        case SwitchAction::kFlip:
            sw.state = sw.state == 1 ? 0 : 1;
            break;
        case SwitchAction::kNone:
            break;
    }
}

bool Console::Key(int key, bool down, bool autoRepeat, bool modifier, bool shift) {
    if (modifier)
        return false;
    if (IsStepBackKey(key)) {
        if (down)
            StepBack(shift);
        return true;
    }
    if (const std::optional<std::size_t> command = CommandForKey(key)) {
        const std::size_t k = *command;
        if (autoRepeat)
            return true;
        const int index = kDataSwitches + static_cast<int>(k);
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
            if (At(i).state != ((*typed >> i) & 1)) {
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

bool Console::StepBack(bool instruction) {
    const bool back = instruction ? processor_.StepBackInstruction() : processor_.StepBack();
    if (back)
        memoryTable_.ClearLoadSummary();
    return back;
}

Load Console::Open(std::string name, std::string_view content) {
    // The history keeps what a load replaces, when it changes anything at all.
    if (!name.empty() && !content.empty())
        processor_.RememberLoad(name, false);
    Load load = files_.Open(std::move(name), content);
    if (!load.file.empty())
        memoryTable_.ShowLoadSummary(load.summary);
    return load;
}

Load Console::Reload(std::string_view content) {
    if (files_.CanReload() && !content.empty())
        processor_.RememberLoad(files_.LastRead(), true);
    Load load = files_.Reload(content);
    if (!load.file.empty())
        memoryTable_.ShowLoadSummary(load.summary);
    return load;
}

Load Console::Assemble(std::string name, std::string_view text) {
    processor_.RememberLoad(name, true);
    Load load = files_.Assemble(std::move(name), text);
    memoryTable_.ShowLoadSummary(load.summary);
    return load;
}

int Console::Advance(double milliseconds) {
    return timer_.Advance(milliseconds, [this] { processor_.Timer2_Timer(); });
}

}  // namespace torvex::console
