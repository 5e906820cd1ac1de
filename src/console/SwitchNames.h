// What the panel's switches are called: the names a screen reader says with the position's
// word, and the tool tips.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace torvex::console {

// Switch1(i): "Data switch 3".
std::string DataSwitchName(int i);
std::string DataSwitchToolTip(int i);
// A command switch by its index in the layout's table: its tool tip, naming its key.
std::string CommandToolTip(std::size_t k);

// The name with the word for the position: "DEP switch, held".
std::string SpokenSwitch(std::string_view name, std::string_view position0,
                         std::string_view position1, int state);

}  // namespace torvex::console
