// The table is all constexpr; this file checks what its users rely on.
#include "layout/PanelLayout.h"

namespace torvex::layout {

static_assert(kCommandSwitches[kLoadAddr].settings.biased &&
                  kCommandSwitches[kHalt].settings.biased,
              "LOAD ADDR and HALT are held, not latched");
static_assert(!kCommandSwitches[kSingleCont].settings.biased &&
                  !kCommandSwitches[kFast].settings.biased,
              "the mode switches latch");

}  // namespace torvex::layout
