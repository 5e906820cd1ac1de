// How a toggle switch answers the mouse (or the key standing for it): a biased switch goes
// down on the press and springs back on the release; a latching one flips on a release that
// ends a press begun on it, and only when the release is on it too.
#pragma once

namespace torvex::console {

enum class SwitchAction {
    kNone,
    kDown,  // a biased switch pressed: position 1, then its NotifyDown
    kUp,    // a biased switch released: position 0, then its NotifyUp
    kFlip,  // a latching switch clicked: the other position
};

class SwitchGrip {
public:
    SwitchAction Press(bool biased);
    SwitchAction Release(bool biased, bool onSwitch);

private:
    bool pressed_ = false;  // a press on the switch awaits its release: that makes a click
};

}  // namespace torvex::console
