// The page's way into the core: one panel, worked through plain C functions that take and give
// numbers and NUL-terminated texts. Nothing here decides anything; each call forwards to the
// core and hands back what it says.
#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "console/Console.h"
#include "console/PanelLamps.h"
#include "console/SwitchNames.h"
#include "layout/PanelLayout.h"
#include "web/PageLayout.h"

namespace {

using torvex::console::Console;

Console& Panel() {
    static Console console;
    return console;
}

const std::array<torvex::console::PanelLamp, torvex::console::kPanelLamps>& Lamps() {
    static const auto lamps = torvex::console::PanelLamps(Panel().processor());
    return lamps;
}

// The text a call hands back stays valid until the next call that hands back text.
const char* Hand(std::string text) {
    static std::string held;
    held = std::move(text);
    return held.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* tvx_layout() {
    return Hand(torvex::web::PageLayoutJson(Panel()));
}

// The lamps' states, one byte each in the order of the layout's "lamps", refreshed by the call.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* tvx_lamps() {
    static std::array<std::uint8_t, torvex::console::kPanelLamps> states{};
    for (std::size_t i = 0; i < states.size(); ++i)
        states[i] = static_cast<std::uint8_t>(Lamps()[i].lamp->State());
    return states.data();
}

EMSCRIPTEN_KEEPALIVE const char* tvx_lamp_spoken(int index) {
    return Hand(torvex::console::SpokenName(Lamps().at(static_cast<std::size_t>(index))));
}

EMSCRIPTEN_KEEPALIVE int tvx_switch_count() {
    return Console::kSwitches;
}

EMSCRIPTEN_KEEPALIVE int tvx_switch_state(int index) {
    return Panel().SwitchState(index);
}

EMSCRIPTEN_KEEPALIVE int tvx_switch_biased(int index) {
    return Panel().SwitchBiased(index) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* tvx_switch_spoken(int index) {
    const int state = Panel().SwitchState(index);
    if (index < Console::kDataSwitches) {
        return Hand(torvex::console::SpokenSwitch(torvex::console::DataSwitchName(index),
                                                  torvex::layout::kDataSwitchPosition0,
                                                  torvex::layout::kDataSwitchPosition1, state));
    }
    const torvex::layout::SwitchPlace& place = torvex::layout::kCommandSwitches.at(
        static_cast<std::size_t>(index - Console::kDataSwitches));
    return Hand(
        torvex::console::SpokenSwitch(place.spokenName, place.position0, place.position1, state));
}

EMSCRIPTEN_KEEPALIVE void tvx_press(int index) {
    Panel().Press(index);
}

EMSCRIPTEN_KEEPALIVE void tvx_release(int index, int onSwitch) {
    Panel().Release(index, onSwitch != 0);
}

EMSCRIPTEN_KEEPALIVE int tvx_key(int key, int down, int autoRepeat, int modifier) {
    return Panel().Key(key, down != 0, autoRepeat != 0, modifier != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void tvx_release_keys() {
    Panel().ReleaseHeldKeys();
}

EMSCRIPTEN_KEEPALIVE int tvx_advance(double milliseconds) {
    return Panel().Advance(milliseconds);
}

EMSCRIPTEN_KEEPALIVE int tvx_register(int which) {
    torvex::Processor& p = Panel().processor();
    const torvex::Register* registers[] = {&p.PC, &p.MA, &p.MB, &p.AC};
    return registers[which & 3]->GetValue();
}

EMSCRIPTEN_KEEPALIVE int tvx_major_state() {
    return Panel().processor().MajorState;
}

// The number of the last major state performed since power-on: a page can count the rate.
EMSCRIPTEN_KEEPALIVE double tvx_step_number() {
    return static_cast<double>(Panel().processor().LastStep().number);
}

}  // extern "C"
