// The table is all constexpr; this file checks what its users rely on.
#include "layout/PanelLayout.h"

namespace torvex::layout {

static_assert(kCommandSwitches[kLoadAddr].settings.biased &&
                  kCommandSwitches[kHalt].settings.biased,
              "LOAD ADDR and HALT are held, not latched");
static_assert(!kCommandSwitches[kSingleCont].settings.biased &&
                  !kCommandSwitches[kFast].settings.biased,
              "the mode switches latch");

// Every lamp lies on a black panel, which the page's lamp canvases rely on.
constexpr bool EveryLampOnAFrame() {
    for (const RegisterRow& row : kRegisters)
        for (int bit = 0; bit < 8; ++bit)
            if (FrameOf(RegisterLampBox(row, bit)) < 0)
                return false;
    for (const LampPlace& place : kOpcodeLamps)
        if (FrameOf(LampBox(place)) < 0)
            return false;
    for (const StateLampPlace& state : kStateLamps)
        if (FrameOf(LampBox(state.place)) < 0)
            return false;
    return true;
}
static_assert(EveryLampOnAFrame(), "a lamp lies on the grey");

}  // namespace torvex::layout
