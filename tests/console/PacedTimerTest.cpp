#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "console/PacedTimer.h"

namespace torvex::console {
namespace {

// Ticks made over total milliseconds handed over in frames of the given lengths, in turn.
int TicksOver(PacedTimer& timer, double total, const std::vector<double>& frames) {
    int ticks = 0;
    double time = 0;
    for (std::size_t i = 0; time < total; ++i) {
        const double frame = frames[i % frames.size()];
        ticks += timer.Advance(frame, [] {});
        time += frame;
    }
    return ticks;
}

TEST(PacedTimer, KeepsItsRateAtAnyFrameRate) {
    const std::array<std::vector<double>, 5> frameRates = {{
        {1000.0 / 60},
        {1000.0 / 144},
        {1000.0 / 30},
        {2.0},                    // faster than the interval: most frames make no tick
        {16.0, 17.0, 50.0, 3.0},  // uneven, as a busy page's frames are
    }};
    for (const std::vector<double>& frames : frameRates) {
        SCOPED_TRACE(frames.front());
        PacedTimer timer;
        const int ticks = TicksOver(timer, 20000, frames);
        EXPECT_GE(ticks, 3998);
        EXPECT_LE(ticks, 4000 + 10);  // the last frame may run a little past 20 s
    }
}

TEST(PacedTimer, CountsFromItsStartAndFromAChangeOfInterval) {
    PacedTimer timer;
    int ticks = 0;
    const auto tick = [&] { ++ticks; };
    timer.SetEnabled(false);
    EXPECT_EQ(timer.Advance(100, tick), 0);
    timer.SetEnabled(true);
    EXPECT_EQ(timer.Advance(4.5, tick), 0);  // nothing of the time it was off counts
    EXPECT_EQ(timer.Advance(0.5, tick), 1);
    EXPECT_EQ(timer.Advance(3, tick), 0);
    timer.SetInterval(1000);  // restarts the count: the 3 ms already gone are dropped
    EXPECT_EQ(timer.Advance(999, tick), 0);
    EXPECT_EQ(timer.Advance(1, tick), 1);
    timer.SetInterval(1000);  // the same interval again changes nothing
    EXPECT_EQ(timer.Advance(999, tick), 0);
    EXPECT_EQ(timer.Advance(1, tick), 1);
    EXPECT_EQ(ticks, 3);
}

TEST(PacedTimer, ATickThatStopsOrSlowsTheTimerEndsTheFrame) {
    PacedTimer timer;
    int ticks = 0;
    EXPECT_EQ(timer.Advance(50,
                            [&] {
                                if (++ticks == 3)
                                    timer.SetEnabled(false);
                            }),
              3);
    timer.SetEnabled(true);
    EXPECT_EQ(timer.Advance(50, [&] { timer.SetInterval(1000); }), 1);
}

TEST(PacedTimer, AStallIsNotMadeUpForBeyondASecond) {
    PacedTimer timer;
    EXPECT_EQ(timer.Advance(60000, [] {}), 200);
    EXPECT_EQ(timer.Advance(-5, [] {}), 0);  // a clock that went back gives nothing
}

}  // namespace
}  // namespace torvex::console
