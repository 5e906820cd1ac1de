// The texts of the assembler's reports, as they follow ">" in LoadErrors. The page reports
// also carry octal addresses; the rest are fixed, so the panel and any tool agree on them.
#pragma once

#include <string_view>

namespace torvex::reports {

// A line abandoned part-way: what it stored or defined before stays.
constexpr std::string_view NumberTooLarge = "Number too large";
constexpr std::string_view ValueOutOfRange = "Value out of range";

// The line goes on.
constexpr std::string_view OffsetHasNoValue = "Offset has no value";
constexpr std::string_view SymbolTableFull = "Symbol table full";
constexpr std::string_view PendingTableFull = "Pending table full";

}  // namespace torvex::reports
