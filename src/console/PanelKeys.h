// The panel's keys: a letter for each command switch, worked as the mouse works it (key down
// the press, key up the release), and octal digits typed into the data switches from the
// right. Keys are given as their characters: letters in upper case, Backspace as 8, Delete as
// 127.
#pragma once

#include <cstddef>
#include <optional>

namespace torvex::console {

constexpr int kBackspaceKey = 8;
constexpr int kDeleteKey = 127;

// The command switch (its index in the layout's table) whose key this is.
std::optional<std::size_t> CommandForKey(int key);

// B steps the machine back one major state, and with Shift to the fetch state the last
// instruction began in.
constexpr int kStepBackKey = 'B';
constexpr bool IsStepBackKey(int key) {
    return key == kStepBackKey;
}

// The data switches' value after key is pressed with the switches at value: a digit 0 to 7
// shifts in from the right, Backspace takes the last digit back, Delete clears them. Nothing
// for any other key.
std::optional<int> DataSwitchesAfterKey(int value, int key);

}  // namespace torvex::console
