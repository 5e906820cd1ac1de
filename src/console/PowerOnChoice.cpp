/*
 * Turns the optional fill and seed texts into a memory fill or a refusal. The fill is settled
 * first because the seed's last check reads it, and the first check that fails ends the work with
 * a message quoting the value.
 */
#include "console/PowerOnChoice.h"

#include <cstdint>
#include <cstdio>
#include <utility>

#include "words/DecimalText.h"

namespace torvex::console {

namespace {

// A value as the refusal quotes it: a control character would act on a terminal or vanish
// on a page, so each is shown as \xHH.
std::string Quoted(std::string_view value) {
    std::string quoted = "'";
    for (const char c : value) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters; unsigned, they pass unchanged, while a tab becomes \x09.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(byte));
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

}  // namespace

PowerOnChoice ChoosePowerOn(std::optional<std::string_view> fill,
                            std::optional<std::string_view> seed, const PowerOnNames& names) {
    PowerOnChoice choice;
    const auto refuse = [&](std::string refusal) {
        // Drops what was already set: zero with a seed of 5 is refused with the default fill, not
        // a zero one.
        choice.fill = {};
        choice.refusal = std::move(refusal);
        return choice;
    };
    if (fill) {
        if (*fill != "zero" && *fill != "random")
            return refuse(std::string(names.fill) + " needs zero or random, not " + Quoted(*fill));
        choice.fill.zero = *fill == "zero";
    }
    if (seed) {
        const std::optional<std::uint64_t> value = ReadDecimal(*seed);
        if (!value)
            return refuse(std::string(names.seed) + " needs a decimal number, not " +
                          Quoted(*seed));
        if (choice.fill.zero)
            return refuse(std::string(names.seed) + " needs " + std::string(names.randomFill));
        choice.fill.seed = *value;
    }
    return choice;
}

}  // namespace torvex::console
