/*
 * Checks how key codes turn into panel actions: one function maps a letter to a command switch,
 * the other works out the data switches' new value from the old value and a key. Both answer with
 * an optional, which is empty for a key that is not theirs.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "console/PanelKeys.h"
#include "layout/PanelLayout.h"

namespace torvex::console {
namespace {

TEST(PanelKeys, EachCommandLetterFindsItsSwitch) {
    // clang-format off
    const std::array<std::pair<int, layout::CommandSwitch>, 7> letters = {{
        {'L', layout::kLoadAddr}, {'D', layout::kDeposit}, {'E', layout::kExamine},
        {'R', layout::kRun}, {'H', layout::kHalt}, {'S', layout::kSingleCont},
        {'F', layout::kFast},
    }};
    // clang-format on
    for (const auto& [key, which] : letters) {
        // The cast makes a failure show the letter instead of its code.
        SCOPED_TRACE(static_cast<char>(key));
        EXPECT_EQ(CommandForKey(key), static_cast<std::size_t>(which));
    }
    // Lower case does not count as a command. The braces turn the characters into int, since the
    // elements of the list must share one type.
    for (const int other : {int{'l'}, int{'A'}, int{'0'}, kBackspaceKey, 0})
        EXPECT_EQ(CommandForKey(other), std::nullopt) << other;
}

// A digit shifts the value left by three bits and fills the low three, keeping eight bits: 0347
// and '1' give 03471, cut to 071. Backspace shifts right by three, so 0347 becomes 034.
TEST(PanelKeys, DigitsShiftIntoTheDataSwitchesFromTheRight) {
    // An empty after means the key is not taken, which differs from a result of 0, as Backspace
    // gives on 0.
    struct Row {
        int value, key;
        std::optional<int> after;
    };
    // clang-format off
    const std::array rows = {
        Row{0, '3', 03},        Row{03, '4', 034},     Row{034, '7', 0347},
        Row{0347, '1', 071},    // the top digit falls off the eight switches
        Row{0377, '0', 0370},   Row{0347, kBackspaceKey, 034},
        Row{0, kBackspaceKey, 0}, Row{0347, kDeleteKey, 0},
        Row{05, '8', std::nullopt}, Row{05, '9', std::nullopt}, Row{05, 'L', std::nullopt},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        EXPECT_EQ(DataSwitchesAfterKey(r.value, r.key), r.after) << "from " << r.value;
    }
}

}  // namespace
}  // namespace torvex::console
