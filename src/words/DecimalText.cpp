/*
 * Accepts a text only if it is digits from end to end, then lets from_chars convert it.
 */
#include "words/DecimalText.h"

#include <charconv>

namespace torvex {

std::optional<std::uint64_t> ReadDecimal(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // 18446744073709551615 still fits; one more is out of range and gives nullopt.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace torvex
