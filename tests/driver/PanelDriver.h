// Working the front panel as a user does, with real mouse events on its switches, and running
// the machine by calling the run clock's tick handler directly.
#pragma once

#include <QTest>
#include <array>
#include <initializer_list>
#include <span>

#include "panel/FrontPanel.h"
#include "panel/ToggleSwitch.h"

namespace torvex::test {

using panel::FrontPanel;
using panel::ToggleSwitch;

inline void Press(ToggleSwitch& sw) {
    QTest::mousePress(&sw, Qt::LeftButton);
}
inline void Release(ToggleSwitch& sw) {
    QTest::mouseRelease(&sw, Qt::LeftButton);
}
// Press and release: what a command switch gets when it is flicked, a click for a latching one.
inline void Flick(ToggleSwitch& sw) {
    QTest::mouseClick(&sw, Qt::LeftButton);
}

// Clicks the data switches that differ from the bits of value.
inline void SetDataSwitches(FrontPanel& panel, int value) {
    for (int i = 0; i < 8; ++i) {
        if (panel.Switch1(i).State() != ((value >> i) & 1))
            Flick(panel.Switch1(i));
    }
}

inline void LoadAddress(FrontPanel& panel, int address) {
    SetDataSwitches(panel, address);
    Flick(panel.LoadAddr());
}

// Keys words in from address on with the data switches and DEP.
inline void KeyIn(FrontPanel& panel, int address, std::span<const int> words) {
    LoadAddress(panel, address);
    for (int word : words) {
        SetDataSwitches(panel, word);
        Flick(panel.Deposit());
    }
}
inline void KeyIn(FrontPanel& panel, int address, std::initializer_list<int> words) {
    KeyIn(panel, address, std::span<const int>(words.begin(), words.size()));
}

// The counting loop of bench/counting-loop.asm, from address 0: CLA; DCA 10; IAC; SZA; JMP 2;
// ISZ 10; JMP 2. Every register's lamps change as it runs, and at FAST it runs for about half
// an hour.
inline constexpr std::array<int, 7> kCountingLoop = {0350, 0150, 0341, 0370, 0242, 0110, 0242};

inline void Tick(FrontPanel& panel) {
    panel.Timer2_Timer();
}

// Ticks until the machine stands stopped; returns the number of ticks, or -1 past limit.
inline int TicksUntilStopped(FrontPanel& panel, int limit = 1000) {
    for (int ticks = 0; ticks < limit; ++ticks) {
        if (panel.processor().IsStopped())
            return ticks;
        Tick(panel);
    }
    return -1;
}

// A panel whose first tick has passed: the machine stands stopped, as the user first sees it.
struct StoppedPanel {
    StoppedPanel() { Tick(panel); }
    FrontPanel panel;
};

}  // namespace torvex::test
