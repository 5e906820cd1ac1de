// A decimal number as a person types it: digits only, no sign or spaces, and small enough for
// 64 bits. The power-on seed is read this way wherever it is given.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace torvex {

std::optional<std::uint64_t> ReadDecimal(std::string_view text);

}  // namespace torvex
