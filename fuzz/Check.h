// A fuzz target's own check: a broken property stops the run as a crash, so libFuzzer keeps
// the input that broke it.
#pragma once

#include <cstdlib>

namespace torvex::fuzz {

inline void Check(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace torvex::fuzz
