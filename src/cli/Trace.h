// The trace of a run: one line per major state, so a student can follow on paper what the
// lamps show.
#pragma once

#include <cstdint>
#include <string>

#include "processor/Processor.h"

namespace torvex::cli {

// "FETCH   TAD     PC=002 MA=001 MB=011 AC=000  MA<-PC, PC+1, MB<-M[MA], MB<-page+offset":
// the state just performed, the instruction's name, the registers after the state and what
// it did.
std::string TraceLine(const Processor& processor);

// "PC=ooo MA=ooo MB=ooo AC=ooo".
std::string RegisterText(const Processor& processor);

}  // namespace torvex::cli
