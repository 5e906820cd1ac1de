// The panel's 44 lamps as the layout places and names them: the four registers' lamps, bit 7
// first, then the opcode lamps by code, then RUN, FETCH, DEFER and EXECUTE.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "layout/PanelLayout.h"
#include "processor/Lamp.h"
#include "processor/Processor.h"

namespace torvex::console {

struct PanelLamp {
    const Lamp* lamp;
    layout::Box box;        // in twips, on the panel
    std::string name;       // "PC bit 7", "AND lamp", "RUN lamp"
    int reg = -1, bit = 0;  // a register's lamp: its row in the table and its bit
    int opcode = -1;
    int state = -1;  // a state lamp: its row in the table
};

constexpr std::size_t kPanelLamps = 44;

std::array<PanelLamp, kPanelLamps> PanelLamps(const Processor& processor);

// What a screen reader says of a lamp: "PC bit 7, lit".
std::string SpokenName(const PanelLamp& lamp);
// The same for the lamp in the given state, 1 lit or 0 dark.
std::string SpokenName(const PanelLamp& lamp, int state);
// The same for a lamp called name.
std::string SpokenLamp(std::string_view name, int state);

}  // namespace torvex::console
