// Everything the machine shows, as one value: the registers, the instruction register, the
// major state, the opcode lamps, the last major state performed and the memory. The history
// keeps these as the points it replays from.
#pragma once

#include <cstdint>

#include "isa/Decode.h"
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

// The opcode lamps as a fetch of instruction leaves them: its opcode's lit alone.
constexpr std::uint8_t OpcodeLampsOf(int instruction) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(OpcodeOf(instruction)));
}

// LOAD ADDR on the machine as one value: PC from the switches, and the fetch state. The
// processor's switch does the same through its registers (Processor::LoadAddress).
constexpr void LoadAddress(MachineState& machine, int switches) {
    machine.pc = static_cast<std::uint8_t>(switches);
    machine.majorState = kFetch;
}

}  // namespace torvex
