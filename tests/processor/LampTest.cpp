/*
 * Checks a lamp, the attachments that watch it and a register built of eight lamps, from the
 * single lamp upwards. A recording view stands in for a display: a value set on a lamp or register
 * reaches it as a list of lamp and state pairs, and the tests compare that list with the lamps
 * that should have changed. A view hears a lamp only while the attachment returned by Watch lives,
 * so each test keeps that object in a variable or vector.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "processor/Register.h"

namespace torvex {
namespace {

// Records which lamp changed to which state, in order.
class RecordingView final : public LampObserver {
public:
    // The state is copied at the moment of the call, as the lamp may change again before the test
    // looks. The address identifies the lamp, so it must still exist when the two are compared.
    void LampChanged(const Lamp& lamp) override { changes.push_back({&lamp, lamp.State()}); }
    struct Change {
        const Lamp* lamp;
        int state;
    };
    std::vector<Change> changes;
};

TEST(Lamp, PositiveLightsEverythingElseDarkens) {
    Lamp lamp;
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

TEST(Lamp, ViewIsToldOnlyOfChanges) {
    Lamp lamp;
    RecordingView view;
    LampAttachment watching = lamp.Watch(view);
    lamp.SetState(0);  // already dark
    lamp.SetState(1);
    lamp.SetState(5);  // already lit
    lamp.Toggle();
    lamp.Toggle();
    // Of five calls three change the state: 0 to 1, 1 to 0 and 0 to 1. Setting 5 on a lit lamp
    // still means 1, so it is silent.
    ASSERT_EQ(view.changes.size(), 3u);
    EXPECT_EQ(view.changes[0].state, 1);
    EXPECT_EQ(view.changes[1].state, 0);
    EXPECT_EQ(view.changes[2].state, 1);
    watching.Detach();
    lamp.SetState(0);
    EXPECT_EQ(view.changes.size(), 3u);
}

// Either side may go first: an attachment that outlives its lamp lets go of nothing, and one
// destroyed first is no longer told.
TEST(Lamp, AttachmentEndsItselfWhicheverGoesFirst) {
    RecordingView view;
    LampAttachment orphan;
    {
        Lamp lamp;
        orphan = lamp.Watch(view);
        EXPECT_TRUE(orphan.Attached());
    }
    EXPECT_FALSE(orphan.Attached());

    Lamp lamp;
    {
        LampAttachment scoped = lamp.Watch(view);
        // The move hands the watch over, so the change below is recorded once and not twice. When
        // the block ends, the later SetState(0) is not recorded.
        LampAttachment moved = std::move(scoped);
        lamp.SetState(1);
    }
    lamp.SetState(0);
    ASSERT_EQ(view.changes.size(), 1u);
    EXPECT_EQ(view.changes[0].state, 1);
}

TEST(Register, KeepsLowEightBitsOnItsLamps) {
    struct Case {
        int in;
        int stored;
    };
    // Reduction is modulo 256, for negative input too: 300 - 256 = 44, -1 + 256 = 255, and -32768
    // is a multiple of 256, which leaves 0.
    for (const Case c : {Case{256, 0}, Case{-1, 255}, Case{300, 44}, Case{0x1FF, 255},
                         Case{-32768, 0}, Case{128, 128}}) {
        SCOPED_TRACE(c.in);
        Register reg;
        reg.SetValue(c.in);
        EXPECT_EQ(reg.GetValue(), c.stored);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(reg.Bit(i).State(), (c.stored >> i) & 1) << i;
    }
}

TEST(Register, IncrementWraps) {
    Register reg;
    reg.SetValue(255);
    reg.Increment();
    EXPECT_EQ(reg.GetValue(), 0);
    // 127 + 1 carries through seven lit lamps: bits 0 to 6 go dark and bit 7 lights.
    reg.SetValue(127);
    reg.Increment();
    EXPECT_EQ(reg.GetValue(), 128);
    EXPECT_EQ(reg.Bit(7).State(), 1);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(reg.Bit(i).State(), 0);
}

TEST(Register, ViewsHearExactlyTheLampsThatChange) {
    Register reg;
    RecordingView view;
    // Declared after the register and the view, so the attachments are destroyed before either of
    // them.
    std::vector<LampAttachment> watching;
    for (int i = 0; i < 8; ++i)
        watching.push_back(reg.Bit(i).Watch(view));
    reg.SetValue(0);  // the value it holds: nothing to redraw
    EXPECT_TRUE(view.changes.empty());
    reg.SetValue(0b0110);
    ASSERT_EQ(view.changes.size(), 2u);
    EXPECT_EQ(view.changes[0].lamp, &reg.Bit(1));  // ascending order
    EXPECT_EQ(view.changes[1].lamp, &reg.Bit(2));
    view.changes.clear();
    reg.SetValue(0b0111);  // only bit 0 changes
    ASSERT_EQ(view.changes.size(), 1u);
    EXPECT_EQ(view.changes[0].lamp, &reg.Bit(0));
    view.changes.clear();
    reg.Increment();  // 7 -> 8: four lamps
    EXPECT_EQ(view.changes.size(), 4u);
}

}  // namespace
}  // namespace torvex
