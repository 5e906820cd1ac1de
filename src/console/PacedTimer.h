// The run clock's timer where no timer fires by itself: a page's animation frames, say. Each
// frame hands over the time gone by, and every tick that has fallen due in it is made, so the
// rate is the timer's own at any frame rate. Like a periodic timer, it counts its interval from
// when it was started or its interval last changed.
#pragma once

#include <functional>

#include "processor/Timer.h"

namespace torvex::console {

class PacedTimer final : public Timer {
public:
    // The most time one call makes up for: a page that stalls for longer (or a tab that was
    // hidden) carries on where it stopped instead of racing through the gap.
    static constexpr double kLongestCatchUp = 1000.0;

    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override;
    int Interval() const override { return interval_; }
    void SetInterval(int milliseconds) override;

    // Milliseconds have passed: tick once for every interval completed in them, while enabled.
    // Returns the number of ticks made.
    int Advance(double milliseconds, const std::function<void()>& tick);

private:
    bool enabled_ = true;  // enabled from the layout
    int interval_ = 5;
    double due_ = 0;  // milliseconds since the last tick, or since the start
};

}  // namespace torvex::console
