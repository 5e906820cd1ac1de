// The front panel without a window: the machine, its assembler, the fifteen switches worked by
// pointer and keys as on the desktop, the run clock paced by the caller's frames, the file
// commands and the memory window's texts. A front
// end that has no widgets of its own (the browser's page) draws it and forwards its input.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "assembler/Assembler.h"
#include "console/FileSession.h"
#include "console/MemoryTable.h"
#include "console/MessageRows.h"
#include "console/PacedTimer.h"
#include "console/SwitchGrip.h"
#include "layout/PanelLayout.h"
#include "messages/MessageList.h"
#include "processor/History.h"
#include "processor/Processor.h"
#include "processor/SwitchPosition.h"

namespace torvex::console {

class Console {
public:
    // Switches 0 to 7 are the data switches Switch1(0) to Switch1(7); 8 onwards the command
    // switches in the layout's order (LOAD ADDR first).
    static constexpr int kDataSwitches = 8;
    static constexpr int kSwitches =
        kDataSwitches + static_cast<int>(layout::kCommandSwitches.size());

    // Powered on, with the memory drawn from the clock.
    Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    Processor& processor() { return processor_; }
    const Processor& processor() const { return processor_; }
    Assembler& assembler() { return assembler_; }
    FileSession& files() { return files_; }
    MessageList& messages() { return messages_; }
    // Counts the messages' changes, for a view that redraws when they move.
    std::uint64_t MessagesVersion() const { return messageChanges_.Count(); }
    // Open and Reload as the panel does them: the load summary is the memory window's note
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
    // The mouse on a switch: a press, and its release, on the switch or off it.
    void Press(int index);
    void Release(int index, bool onSwitch);
    // The data switches' value, 0 to 255.
    int SwitchRegister() const;

    // A key went down or up; true when it is one of the panel's. Keys are given as in
    // console/PanelKeys.h; with a modifier held a key belongs to the menus.
    // B steps back one major state, Shift+B one instruction, and goes on while held.
    bool Key(int key, bool down, bool autoRepeat, bool modifier, bool shift = false);
    // While stopped: undoes the newest major state (or, for an instruction, back to the fetch
    // it began in); false when there is nothing to undo or the machine is not stopped.
    bool StepBack(bool instruction);
    const History& history() const { return history_; }
    // The page lost the focus: a command switch held by its key is let go.
    void ReleaseHeldKeys();

    // Time has passed: every major state due in it is performed. Returns how many.
    int Advance(double milliseconds);
    const PacedTimer& Clock() const { return timer_; }

private:
    class Position final : public SwitchPosition {
    public:
        std::int16_t State() const override { return state; }
        std::int16_t state = 0;
        bool biased = false;
        int colour = 0;
        SwitchGrip grip;
    };

    Position& At(int index) { return switches_.at(static_cast<std::size_t>(index)); }
    const Position& At(int index) const { return switches_.at(static_cast<std::size_t>(index)); }
    void Act(int index, SwitchAction action);

    Processor processor_;
    History history_;
    Assembler assembler_{processor_.memory};
    MessageList messages_;
    MessageChanges messageChanges_{messages_};
    FileSession files_{processor_.memory, assembler_, messages_};
    MemoryTable memoryTable_{processor_, assembler_};
    PacedTimer timer_;
    std::array<Position, kSwitches> switches_{};
    std::array<bool, layout::kCommandSwitches.size()> keyHeld_{};
};

}  // namespace torvex::console
