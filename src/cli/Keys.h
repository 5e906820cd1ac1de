// The keying-in sequence: how to put assembled words into memory with the panel's switches.
#pragma once

#include <string>

#include "words/Memory.h"

namespace torvex::cli {

// The eight data switches for a value, switch 7 first: "v" for a switch put down (1),
// "^" for one left up (0), as the panel draws them.
std::string SwitchPattern(int value);

// "LOAD ADDR vvvvvvvv 000", then for every word from 0 to last (inclusive) a line
// "AAA pppppppp WWW DEP". Nothing when last is below 0.
std::string KeyingSequence(const Memory& memory, int last);

}  // namespace torvex::cli
