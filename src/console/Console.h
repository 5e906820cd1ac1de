// The front panel without a window: the machine, its assembler, its history and messages, the
// fifteen switches and what each does when worked by pointer or key, stepping back, the file
// commands and the memory window's texts. Both front ends are built on it: the desktop's
// window draws it with widgets and runs its clock on a timer of its own, the browser's page
// draws it itself and paces the clock by its frames. Each forwards its input here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "assembler/Assembler.h"
#include "console/FileSession.h"
#include "console/MemoryTable.h"
#include "console/MessageRows.h"
#include "console/PacedTimer.h"
#include "console/PanelSwitch.h"
#include "console/SwitchGrip.h"
#include "grading/Check.h"
#include "layout/PanelLayout.h"
#include "messages/MessageList.h"
#include "processor/History.h"
#include "processor/Processor.h"
#include "processor/Timer.h"
#include "words/Watchers.h"

namespace torvex::console {

// Told after every Open, Reload or Assemble that read its file.
class LoadObserver {
public:
    virtual void Loaded() = 0;

protected:
    ~LoadObserver() = default;
};

class Console {
public:
    // Switches 0 to 7 are the data switches Switch1(0) to Switch1(7); 8 onwards the command
    // switches in the layout's order (LOAD ADDR first).
    static constexpr int kDataSwitches = 8;
    static constexpr int kSwitches =
        kDataSwitches + static_cast<int>(layout::kCommandSwitches.size());

    // Powered on, with the memory filled as fill says (from the clock unless told otherwise).
    // The run clock is runClock when given (a window's own timer, which calls
    // processor().Timer2_Timer() itself), else the paced one Advance drives.
    explicit Console(const MemoryFill& fill = {}, Timer* runClock = nullptr);
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    Processor& processor() { return processor_; }
    const Processor& processor() const { return processor_; }
    Assembler& assembler() { return assembler_; }
    const Assembler& assembler() const { return assembler_; }
    FileSession& files() { return files_; }
    MessageList& messages() { return messages_; }
    const MessageList& messages() const { return messages_; }
    // Counts the messages' changes, for a view that redraws when they move.
    std::uint64_t MessagesVersion() const { return messageChanges_.Count(); }
    // Open and Reload of content handed over (files() reads them from elsewhere too): the
    // history keeps what a load replaces, and the load summary is the memory window's note
    // until the machine performs its next major state.
    Load Open(std::string name, std::string_view content);
    Load Reload(std::string_view content);
    // A source window's Assemble: Reset Assembler, then text from line 1 as Reload does, under
    // name; the load can be stepped back over as a Reload can.
    Load Assemble(std::string name, std::string_view text);
    MemoryTable& memoryTable() { return memoryTable_; }
    const MemoryTable& memoryTable() const { return memoryTable_; }

    std::int16_t SwitchState(int index) const;
    bool SwitchBiased(int index) const;
    // The switch itself, for a view that draws it or a test that puts it somewhere; moved
    // through Press and Release it acts, put through its fields it does not.
    PanelSwitch& Switch(int index) { return switches_.at(static_cast<std::size_t>(index)); }
    const PanelSwitch& Switch(int index) const {
        return switches_.at(static_cast<std::size_t>(index));
    }
    Attachment<SwitchObserver> WatchSwitches(SwitchObserver& observer) const {
        return switchWatchers_.Add(observer);
    }
    // The machine as a kept state gives it back, with its power-on seed: the history of step
    // back begins again from here.
    void RestoreMachine(const MachineState& state, std::optional<std::uint64_t> seed);
    // The mouse on a switch: a press, and its release, on the switch or off it.
    void Press(int index);
    void Release(int index, bool onSwitch);
    // The data switches' value, 0 to 255: a switch counts only in position 1.
    int SwitchRegister() const;

    // A key went down or up; true when it is one of the panel's. Keys are given as in
    // console/PanelKeys.h; with a modifier held a key belongs to the menus.
    // B steps back one major state, Shift+B one instruction, and goes on while held.
    bool Key(int key, bool down, bool autoRepeat, bool modifier, bool shift = false);
    // While stopped: undoes the newest major state (or, for an instruction, back to the fetch
    // it began in); false when there is nothing to undo or the machine is not stopped.
    bool StepBack(bool instruction);
    const History& history() const { return history_; }

    // The machine as the last Open, Reload or Assemble left it, and the words that load
    // stored: where a Check's cases start, whatever the panel's machine has done since.
    const grading::LoadedProgram& LastLoad() const { return lastLoad_; }
    // How many loads there have been, for a view that checks again after each.
    std::uint64_t Loads() const { return loads_; }
    Attachment<LoadObserver> WatchLoads(LoadObserver& observer) const {
        return loadWatchers_.Add(observer);
    }
    // The page lost the focus: a command switch held by its key is let go.
    void ReleaseHeldKeys();

    // Time has passed on the paced clock: every major state due in it is performed. Returns
    // how many.
    int Advance(double milliseconds);
    const PacedTimer& Clock() const { return timer_; }

private:
    // What a press or release does once the switch has moved: the command switches'
    // handlers, by the names the panel's description gives them.
    void Act(int index, const SwitchMove& move);
    void LoadSw_NotifyUp();
    void DepositSw_NotifyDown();
    void ExamineSw_NotifyDown();
    void RunSw_NotifyDown();
    int ReadSwitchRegister() const;
    void KeepLoad(const Load& load);

    Processor processor_;
    History history_;
    Assembler assembler_{processor_.memory};
    MessageList messages_;
    MessageChanges messageChanges_{messages_};
    FileSession files_{processor_.memory, assembler_, messages_, &processor_.PC};
    MemoryTable memoryTable_{processor_, assembler_};
    PacedTimer timer_;
    std::array<PanelSwitch, kSwitches> switches_{};
    mutable Watchers<SwitchObserver> switchWatchers_;
    std::array<bool, layout::kCommandSwitches.size()> keyHeld_{};
    grading::LoadedProgram lastLoad_;
    std::uint64_t loads_ = 0;
    mutable Watchers<LoadObserver> loadWatchers_;
};

}  // namespace torvex::console
