/*
 * Fills one flat array of lamps by walking the layout's three tables in a fixed order with a
 * single running index, then turns an entry and a state into spoken text. The entries point into
 * the processor passed in, so they follow its live state and must not outlive it. Both SpokenName
 * overloads end in SpokenLamp, which holds the wording.
 */
#include "console/PanelLamps.h"

namespace torvex::console {

using namespace layout;

std::array<PanelLamp, kPanelLamps> PanelLamps(const Processor& processor) {
    std::array<PanelLamp, kPanelLamps> lamps{};
    std::size_t n = 0;
    for (std::size_t r = 0; r < kRegisters.size(); ++r) {
        const RegisterRow& row = kRegisters[r];
        for (int bit = 7; bit >= 0; --bit) {
            // Every row takes eight entries, so row 1, bit 7 lands at index 8. If the tables add
            // up to more than kPanelLamps, at() throws; if to fewer, the last entries keep a null
            // lamp pointer.
            lamps.at(n++) = {&(processor.*row.reg).Bit(bit), RegisterLampBox(row, bit),
                             std::string(row.name) + " bit " + std::to_string(bit),
                             static_cast<int>(r), bit};
        }
    }
    const auto name = [](const LampPlace& place) {
        return std::string(place.label.text) + " lamp";
    };
    for (std::size_t code = 0; code < kOpcodeLamps.size(); ++code) {
        PanelLamp& lamp = lamps.at(n++);
        lamp = {&processor.OpcodeLED.at(code), LampBox(kOpcodeLamps[code]),
                name(kOpcodeLamps[code])};
        // Set after the assignment above, which puts reg, opcode and state back to -1.
        lamp.opcode = static_cast<int>(code);
    }
    for (std::size_t s = 0; s < kStateLamps.size(); ++s) {
        PanelLamp& lamp = lamps.at(n++);
        lamp = {&(processor.*kStateLamps[s].lamp), LampBox(kStateLamps[s].place),
                name(kStateLamps[s].place)};
        lamp.state = static_cast<int>(s);
    }
    return lamps;
}

std::string SpokenName(const PanelLamp& lamp) {
    return SpokenName(lamp, lamp.lamp->State());
}

std::string SpokenName(const PanelLamp& lamp, int state) {
    return SpokenLamp(lamp.name, state);
}

std::string SpokenLamp(std::string_view name, int state) {
    std::string spoken(name);
    spoken += ", ";
    // Any state other than 1 is spoken as dark.
    spoken += state == 1 ? kLampLitWord : kLampDarkWord;
    return spoken;
}

}  // namespace torvex::console
