/*
 * Runs one table of fill and seed requests through ChoosePowerOn twice per row, once with
 * kOptionNames and once with kAddressNames. Both calls must give the same fill and seed, while
 * each refusal is compared with its own column, so the wording may differ between front ends but
 * the decision may not. Rows share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/PowerOnChoice.h"

namespace torvex::console {
namespace {

// One below the largest 64-bit value, because the largest, 18446744073709551615, is itself a seed
// the table expects to be taken. A row asking for 18446744073709551614 could not be told from one
// without a seed.
constexpr std::uint64_t kNone = ~std::uint64_t{0} - 1;  // no seed, in the table below

// The one rule for torvex's --fill and --seed and the page's ?fill= and ?seed=: what each
// asking gives, and the refusal, in each front end's words.
TEST(PowerOnChoice, TakesWhatIsAskedForAndRefusesTheRestByName) {
    using Value = std::optional<std::string_view>;
    // In the first two columns {} means not given, while "" means given but empty, which is
    // refused. The row with a NUL passes its length, 2, since a view made from the bare literal
    // would end at the 5 and be taken as seed 5.
    const struct {
        Value fill, seed;
        bool zero;
        std::uint64_t seedValue;
        std::string option, address;  // the refusals; empty where it is taken
    } cases[] = {
        {{}, {}, false, kNone, "", ""},
        {{}, "5", false, 5, "", ""},
        {{}, "0005", false, 5, "", ""},
        {{}, "18446744073709551615", false, 18446744073709551615u, "", ""},
        {"random", "0", false, 0, "", ""},
        {"random", {}, false, kNone, "", ""},
        {"zero", {}, true, kNone, "", ""},
        {{},
         "18446744073709551616",
         false,
         kNone,
         "--seed needs a decimal number, not '18446744073709551616'",
         "?seed= needs a decimal number, not '18446744073709551616'"},
        {{},
         "-1",
         false,
         kNone,
         "--seed needs a decimal number, not '-1'",
         "?seed= needs a decimal number, not '-1'"},
        {{},
         "+5",
         false,
         kNone,
         "--seed needs a decimal number, not '+5'",
         "?seed= needs a decimal number, not '+5'"},
        {{},
         " 5",
         false,
         kNone,
         "--seed needs a decimal number, not ' 5'",
         "?seed= needs a decimal number, not ' 5'"},
        {{},
         "",
         false,
         kNone,
         "--seed needs a decimal number, not ''",
         "?seed= needs a decimal number, not ''"},
        {{},
         std::string_view("5\0", 2),
         false,
         kNone,
         "--seed needs a decimal number, not '5\\x00'",
         "?seed= needs a decimal number, not '5\\x00'"},
        {{},
         "5\x1b[2J",
         false,
         kNone,
         "--seed needs a decimal number, not '5\\x1B[2J'",
         "?seed= needs a decimal number, not '5\\x1B[2J'"},
        {"zero", "5", false, kNone, "--seed needs --fill random", "?seed= needs ?fill=random"},
        {"ones", "5", false, kNone, "--fill needs zero or random, not 'ones'",
         "?fill= needs zero or random, not 'ones'"},
        {"",
         {},
         false,
         kNone,
         "--fill needs zero or random, not ''",
         "?fill= needs zero or random, not ''"},
        {"Zero",
         {},
         false,
         kNone,
         "--fill needs zero or random, not 'Zero'",
         "?fill= needs zero or random, not 'Zero'"},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message, with "-" for a value not given, so that it differs
        // from an empty one.
        const std::string row =
            std::string(c.fill.value_or("-")) + " " + std::string(c.seed.value_or("-"));
        const PowerOnChoice option = ChoosePowerOn(c.fill, c.seed, kOptionNames);
        const PowerOnChoice address = ChoosePowerOn(c.fill, c.seed, kAddressNames);
        EXPECT_EQ(option.refusal, c.option) << row;
        EXPECT_EQ(address.refusal, c.address) << row;
        for (const PowerOnChoice& choice : {option, address}) {
            // A refusal powers on as nothing asked would: from the clock.
            EXPECT_EQ(choice.fill.zero, c.zero) << row;
            // Seed 0 is a real seed: the row "random", "0" expects 0 here, and an absent seed
            // gives kNone.
            EXPECT_EQ(choice.fill.seed.value_or(kNone), c.seedValue) << row;
        }
    }
}

}  // namespace
}  // namespace torvex::console
