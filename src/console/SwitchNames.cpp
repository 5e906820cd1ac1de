/*
 * Joins the layout's fixed texts and the caller's words into switch names, tool tips and spoken
 * positions.
 */
#include "console/SwitchNames.h"

#include "layout/PanelLayout.h"

namespace torvex::console {

std::string DataSwitchName(int i) {
    return std::string(layout::kDataSwitchName) + ' ' + std::to_string(i);
}

std::string DataSwitchToolTip(int i) {
    const std::string n = std::to_string(i);
    // The switch's number is also its bit number, so 3 gives "Data switch 3: bit 3 of the switch
    // register".
    return "Data switch " + n + ": bit " + n +
           " of the switch register (keys 0-7 type the switches in octal, Backspace takes a "
           "digit back, Delete clears them)";
}

std::string CommandToolTip(std::size_t k) {
    // An index past the table throws std::out_of_range.
    const layout::SwitchPlace& place = layout::kCommandSwitches.at(k);
    return std::string(place.toolTip) + " (key " + place.key + ')';
}

std::string SpokenSwitch(std::string_view name, std::string_view position0,
                         std::string_view position1, int state) {
    std::string spoken(name);
    spoken += ", ";
    // Any state other than 1 takes the word for position 0.
    spoken += state == 1 ? position1 : position0;
    return spoken;
}

}  // namespace torvex::console
