#include <gtest/gtest.h>

#include <vector>

#include "processor/LEDByte.h"

namespace torvex {
namespace {

// Records which lamp changed to which state, in order.
class RecordingView final : public LampView {
public:
    void LampChanged(const LED& lamp) override { changes.push_back({&lamp, lamp.State()}); }
    struct Change {
        const LED* lamp;
        int state;
    };
    std::vector<Change> changes;
};

TEST(LED, PositiveLightsEverythingElseDarkens) {
    LED lamp;
    EXPECT_EQ(lamp.State(), 0);
    lamp.SetState(2);
    EXPECT_EQ(lamp.State(), 1);
    lamp.SetState(-1);
    EXPECT_EQ(lamp.State(), 0);
    lamp.SetState(32767);
    EXPECT_EQ(lamp.State(), 1);
    lamp.SetState(0);
    EXPECT_EQ(lamp.State(), 0);
}

TEST(LED, ViewIsToldOnlyOfChanges) {
    LED lamp;
    RecordingView view;
    lamp.Attach(&view);
    lamp.SetState(0);  // already dark
    lamp.SetState(1);
    lamp.SetState(5);  // already lit
    lamp.Toggle();
    lamp.Toggle();
    ASSERT_EQ(view.changes.size(), 3u);
    EXPECT_EQ(view.changes[0].state, 1);
    EXPECT_EQ(view.changes[1].state, 0);
    EXPECT_EQ(view.changes[2].state, 1);
    lamp.Detach(&view);
    lamp.SetState(0);
    EXPECT_EQ(view.changes.size(), 3u);
}

TEST(LEDByte, KeepsLowEightBitsOnItsLamps) {
    struct Case {
        int in;
        int stored;
    };
    for (const Case c : {Case{256, 0}, Case{-1, 255}, Case{300, 44}, Case{0x1FF, 255},
                         Case{-32768, 0}, Case{128, 128}}) {
        SCOPED_TRACE(c.in);
        LEDByte reg;
        reg.SetValue(c.in);
        EXPECT_EQ(reg.GetValue(), c.stored);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(reg.LED1(i).State(), (c.stored >> i) & 1) << i;
    }
}

TEST(LEDByte, IncrementWraps) {
    LEDByte reg;
    reg.SetValue(255);
    reg.Increment();
    EXPECT_EQ(reg.GetValue(), 0);
    reg.SetValue(127);
    reg.Increment();
    EXPECT_EQ(reg.GetValue(), 128);
    EXPECT_EQ(reg.LED1(7).State(), 1);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(reg.LED1(i).State(), 0);
}

TEST(LEDByte, ViewsHearExactlyTheLampsThatChange) {
    LEDByte reg;
    RecordingView view;
    for (int i = 0; i < 8; ++i)
        reg.LED1(i).Attach(&view);
    reg.SetValue(0);  // the value it holds: nothing to redraw
    EXPECT_TRUE(view.changes.empty());
    reg.SetValue(0b0110);
    ASSERT_EQ(view.changes.size(), 2u);
    EXPECT_EQ(view.changes[0].lamp, &reg.LED1(1));  // ascending order
    EXPECT_EQ(view.changes[1].lamp, &reg.LED1(2));
    view.changes.clear();
    reg.SetValue(0b0111);  // only bit 0 changes
    ASSERT_EQ(view.changes.size(), 1u);
    EXPECT_EQ(view.changes[0].lamp, &reg.LED1(0));
    view.changes.clear();
    reg.Increment();  // 7 -> 8: four lamps
    EXPECT_EQ(view.changes.size(), 4u);
}

}  // namespace
}  // namespace torvex
