/*
 * Looks up what a key does to the command switches or the data switches; both functions return
 * nothing for a key that isn't theirs, so a caller can try them in turn.
 */
#include "console/PanelKeys.h"

#include "layout/PanelLayout.h"

namespace torvex::console {

std::optional<std::size_t> CommandForKey(int key) {
    for (std::size_t k = 0; k < layout::kCommandSwitches.size(); ++k) {
        if (key == layout::kCommandSwitches[k].key)
            return k;
    }
    return std::nullopt;
}

std::optional<int> DataSwitchesAfterKey(int value, int key) {
    // Eight bits are kept: 5 typed after 0377 makes 03775, cut to 0375.
    if (key >= '0' && key <= '7')
        return (value * 8 + (key - '0')) & 0xFF;
    if (key == kBackspaceKey)
        return value >> 3;
    if (key == kDeleteKey)
        return 0;
    return std::nullopt;
}

}  // namespace torvex::console
