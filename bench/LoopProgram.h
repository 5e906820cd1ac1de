// The loop program the processor's benchmarks run.
#pragma once

#include "processor/Processor.h"

namespace torvex::bench {

// A loop that touches every kind of major state: direct and indirect memory references,
// a skip and an operate instruction.
//   0: TAD 10     4: ISZ 12
//   1: TAD I 11   5: JMP 0
//   2: DCA 13     6: JMP 0
//   3: CMA,IAC
inline void LoadLoop(Processor& p) {
    p.memory = {};
    const int program[] = {32 + 10, 32 + 16 + 11, 96 + 13, 229, 64 + 12, 160, 160};
    for (int i = 0; i < 7; ++i)
        p.memory.Store(i, program[i]);
    p.memory.Store(10, 3);
    p.memory.Store(11, 14);
    p.memory.Store(14, 5);
    p.PC.SetValue(0);
}

}  // namespace torvex::bench
