// Everything a command switch may change on the machine, to compare before and after.
#pragma once

#include "processor/Processor.h"

namespace torvex::test {

struct MachineSnapshot {
    explicit MachineSnapshot(const Processor& p)
        : pc(p.PC.GetValue()),
          ma(p.MA.GetValue()),
          mb(p.MB.GetValue()),
          ac(p.AC.GetValue()),
          state(p.MajorState),
          running(p.RunLED.State()),
          memory(p.memory) {}
    bool operator==(const MachineSnapshot&) const = default;
    int pc, ma, mb, ac, state, running;
    Memory memory;
};

}  // namespace torvex::test
