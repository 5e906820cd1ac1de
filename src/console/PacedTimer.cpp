/*
 * Turns frame times into ticks and carries the rest over in due_: at an interval of 5, a frame of
 * 17 ms makes 3 ticks and leaves 2.
 */
#include "console/PacedTimer.h"

#include <algorithm>

namespace torvex::console {

void PacedTimer::SetEnabled(bool enabled) {
    if (enabled && !enabled_)
        due_ = 0;
    enabled_ = enabled;
}

void PacedTimer::SetInterval(int milliseconds) {
    if (milliseconds == interval_)
        return;
    interval_ = std::max(milliseconds, 1);
    due_ = 0;
}

int PacedTimer::Advance(double milliseconds, const std::function<void()>& tick) {
    if (!enabled_)
        return 0;
    due_ += std::clamp(milliseconds, 0.0, kLongestCatchUp);
    int ticks = 0;
    // A tick may stop the timer or change its interval, so both are read again each round.
    while (enabled_ && due_ >= interval_) {
        due_ -= interval_;
        ++ticks;
        tick();
    }
    return ticks;
}

}  // namespace torvex::console
