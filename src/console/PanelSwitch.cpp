/*
 * Applies to a switch's position what its grip decides for each press or release, and reports
 * whether the position changed.
 */
#include "console/PanelSwitch.h"

namespace torvex::console {

namespace {

SwitchMove Move(std::int16_t& state, SwitchAction action) {
    const std::int16_t before = state;
    if (action == SwitchAction::kDown) {
        state = 1;
    } else if (action == SwitchAction::kUp) {
        state = 0;
    } else if (action == SwitchAction::kFlip) {
        state = state < 1 ? 1 : 0;  // any position but 1 flips to 1
    }
    // A kDown on a switch already at 1 still returns its action, with moved false.
    return {action, state != before};
}

}  // namespace

SwitchMove PanelSwitch::Press() {
    return Move(state, grip_.Press(biased));
}

SwitchMove PanelSwitch::Release(bool onSwitch) {
    return Move(state, grip_.Release(biased, onSwitch));
}

}  // namespace torvex::console
