// The registers by the names the panel's captions give them, in the order of its rows, for
// whatever names a register in text: torvex-asm's options, its checks and its JSON.
#pragma once

#include <array>
#include <string_view>

#include "processor/MachineState.h"
#include "processor/Processor.h"

namespace torvex {

struct NamedRegister {
    std::string_view name;
    Register Processor::*member;
    std::uint8_t MachineState::*word;  // the same register in the machine as one value
};

inline constexpr std::array<NamedRegister, 4> kNamedRegisters = {{
    {"PC", &Processor::PC, &MachineState::pc},
    {"MA", &Processor::MA, &MachineState::ma},
    {"MB", &Processor::MB, &MachineState::mb},
    {"AC", &Processor::AC, &MachineState::ac},
}};

// The register called name, exactly as written; null for any other name.
constexpr const NamedRegister* FindRegister(std::string_view name) {
    for (const NamedRegister& named : kNamedRegisters) {
        if (named.name == name)
            return &named;
    }
    return nullptr;
}

}  // namespace torvex
