/*
 * Plays sequences of presses and releases into a grip and compares the action answered at each
 * step. A latching switch acts on a release over it that follows a press, while a biased one goes
 * down on the press and up on the release, wherever that happens.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "console/SwitchGrip.h"

namespace torvex::console {
namespace {

enum Step { kPress, kReleaseOn, kReleaseOff };

// Holds one expected action for each step, in the same order; biased stays the same for the whole
// case.
struct GripCase {
    const char* name;
    bool biased;
    std::vector<Step> steps;
    std::vector<SwitchAction> actions;
};

TEST(SwitchGrip, AnswersPressesAndReleasesAsTheSwitchKind) {
    using enum SwitchAction;
    // clang-format off
    const std::array cases = {
        GripCase{"latching click",        false, {kPress, kReleaseOn},  {kNone, kFlip}},
        GripCase{"latching dragged off",  false, {kPress, kReleaseOff}, {kNone, kNone}},
        GripCase{"latching release only", false, {kReleaseOn},          {kNone}},
        GripCase{"latching two clicks",   false, {kPress, kReleaseOn, kPress, kReleaseOn},
                                                 {kNone, kFlip, kNone, kFlip}},
        GripCase{"a second release",      false, {kPress, kReleaseOn, kReleaseOn},
                                                 {kNone, kFlip, kNone}},
        GripCase{"biased held",           true,  {kPress, kReleaseOn},  {kDown, kUp}},
        GripCase{"biased dragged off",    true,  {kPress, kReleaseOff}, {kDown, kUp}},
        GripCase{"biased double press",   true,  {kPress, kPress, kReleaseOn},
                                                 {kDown, kDown, kUp}},
    };
    // clang-format on
    for (const GripCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new grip, because a press is remembered until its release: a release
        // without one, or a second one, must not flip a latching switch.
        SwitchGrip grip;
        std::vector<SwitchAction> actions;
        for (const Step step : c.steps) {
            // Only a release has a position to report, and it decides between kFlip and kNone for
            // a latching switch.
            actions.push_back(step == kPress ? grip.Press(c.biased)
                                             : grip.Release(c.biased, step == kReleaseOn));
        }
        // Comparing whole vectors also checks their length, so a case with a missing action fails.
        EXPECT_EQ(actions, c.actions);
    }
}

}  // namespace
}  // namespace torvex::console
