// The major states every instruction passes through, as the processor numbers them: the run
// clock, the lamps and every explanation of a state use these numbers.
#pragma once

#include <cstdint>

namespace torvex {

enum MajorStates : std::int32_t { kFetch = 0, kDefer = 1, kExecute = 2 };

}  // namespace torvex
