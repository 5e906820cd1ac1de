// One of the panel's fifteen switches as the core holds it: where it stands, whether it springs
// back, its colour, and the hand on it. Every front end moves it through Press and Release, so
// a switch answers the mouse and the keys the same way everywhere; the run clock reads HALT,
// SINGLE/CONT and SLOW/FAST through SwitchPosition.
#pragma once

#include <cstdint>

#include "console/SwitchGrip.h"
#include "layout/PanelLayout.h"
#include "processor/SwitchPosition.h"

namespace torvex::console {

// What one press or release did: the grip's action, and whether the position changed with it.
struct SwitchMove {
    SwitchAction action = SwitchAction::kNone;
    bool moved = false;
};

// Told of every press and release of a console's switch that did something, by pointer, key
// or the keys' typing: after the position has changed and before the machine acts on it
// (LOAD ADDR's load, DEP's deposit), as a switch's handler finds it already moved.
class SwitchObserver {
public:
    virtual void SwitchMoved(int index, const SwitchMove& move) = 0;

protected:
    ~SwitchObserver() = default;
};

class PanelSwitch final : public SwitchPosition {
public:
    PanelSwitch() = default;
    // Stored as the layout gives them.
    explicit PanelSwitch(const layout::SwitchSettings& settings)
        : state(settings.state), biased(settings.biased), colour(settings.colour) {}

    std::int16_t State() const override { return state; }

    // A press and its release, on the switch or off it: the position moves as the grip says
    // (position 1 on a biased switch's press, 0 on its release, the other position for a
    // latching switch's click), and what happened is returned for what follows it.
    SwitchMove Press();
    SwitchMove Release(bool onSwitch);

    // Only position 1 counts as set: a position put anywhere else reads as 0.
    bool Set() const { return state == 1; }

    std::int16_t state = 0;
    bool biased = false;
    int colour = 0;

private:
    SwitchGrip grip_;
};

}  // namespace torvex::console
