// What the memory holds at power-on, as the user asks for it by name: torvex's --fill MODE and
// --seed N, the page's ?fill= and ?seed=. One rule for both: MODE is zero or random, N a
// decimal number as words/DecimalText.h reads it, and a seed needs the random fill.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "processor/Processor.h"

namespace torvex::console {

// How the asking names the fill, the seed and the random fill, for the refusals.
struct PowerOnNames {
    std::string_view fill;
    std::string_view seed;
    std::string_view randomFill;
};
inline constexpr PowerOnNames kOptionNames{"--fill", "--seed", "--fill random"};
inline constexpr PowerOnNames kAddressNames{"?fill=", "?seed=", "?fill=random"};

struct PowerOnChoice {
    MemoryFill fill;
    // Why the asking was refused ("--seed needs a decimal number, not '-1'"), the value as
    // given with its control characters as \xHH; empty when fill is what was asked for.
    std::string refusal;
};

// What follows a refusal where the asking cannot be refused before the power-on (the page).
inline constexpr std::string_view kFilledFromTheClock = "the memory was filled from the clock";

// fill and seed as given, or nothing where they were not.
PowerOnChoice ChoosePowerOn(std::optional<std::string_view> fill,
                            std::optional<std::string_view> seed, const PowerOnNames& names);

}  // namespace torvex::console
