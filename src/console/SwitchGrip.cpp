/*
 * Pairs a release with the press before it through one flag and answers with the action to
 * perform.
 */
#include "console/SwitchGrip.h"

namespace torvex::console {

SwitchAction SwitchGrip::Press(bool biased) {
    pressed_ = true;
    return biased ? SwitchAction::kDown : SwitchAction::kNone;
}

SwitchAction SwitchGrip::Release(bool biased, bool onSwitch) {
    const bool click = pressed_ && onSwitch;
    pressed_ = false;
    // A biased switch comes up wherever the release happens, so it can't stay held.
    if (biased)
        return SwitchAction::kUp;
    return click ? SwitchAction::kFlip : SwitchAction::kNone;
}

}  // namespace torvex::console
