// A name that is a mnemonic mistyped: one letter wrong, missing, extra, or two neighbours
// swapped ("TDA" for "TAD"), in any case, as a beginner types them.
#pragma once

#include <string_view>

namespace torvex {

// The mnemonic name is one edit away from, or empty when there is none (a name that is a
// mnemonic is none). Where several are, the first of the table's order.
std::string_view MnemonicOneEditAway(std::string_view name);

}  // namespace torvex
