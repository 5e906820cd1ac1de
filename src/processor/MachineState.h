// Everything the machine shows, as one value: the registers, the instruction register, the
// major state, the opcode lamps, the last major state performed and the memory. The history
// keeps these as the points it replays from.
#pragma once

#include <cstdint>

#include "processor/MajorStep.h"
#include "words/Memory.h"

namespace torvex {

struct MachineState {
    Memory::Words memory{};
    std::uint8_t pc = 0, ma = 0, mb = 0, ac = 0;
    std::uint8_t instruction = 0;  // the instruction register
    std::uint8_t opcodeLamps = 0;  // bit i: OpcodeLED(i) lit
    std::int32_t majorState = 0;
    MajorStep lastStep;

    bool operator==(const MachineState&) const = default;
};

}  // namespace torvex
