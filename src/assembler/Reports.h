// The texts of the assembler's reports, as they follow ">" in LoadErrors. The page reports
// also carry octal addresses; the rest are fixed, so the panel and any tool agree on them.
#pragma once

#include <string_view>

namespace torvex::reports {

// A line abandoned part-way: what it stored or defined before stays.
constexpr std::string_view kNumberTooLarge = "Number too large";
constexpr std::string_view kValueOutOfRange = "Value out of range";

// How the page report of a label's definition begins: the word that waited for the label, at
// the octal address that follows, is not on the label's page.
constexpr std::string_view kOperandAtAddr = "Operand at addr ";

// The line goes on.
constexpr std::string_view kOffsetHasNoValue = "Offset has no value";
constexpr std::string_view kSymbolTableFull = "Symbol table full";
constexpr std::string_view kPendingTableFull = "Pending table full";

}  // namespace torvex::reports
