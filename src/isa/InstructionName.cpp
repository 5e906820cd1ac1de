#include "isa/InstructionName.h"

#include <string_view>

#include "isa/Mnemonics.h"

namespace torvex {

namespace {

// The micro-operations of an operate word, from bit 3 down to bit 0 (the order in which they
// act), each named as its code alone is in the mnemonic table.
std::string MicroOperations(int word, std::string_view none) {
    std::string text;
    for (int bit = 8; bit != 0; bit >>= 1) {
        if ((word & bit) == 0)
            continue;
        if (!text.empty())
            text += ',';
        text += MnemonicName((word & 0360) | bit);
    }
    return text.empty() ? std::string(none) : text;
}

}  // namespace

std::string InstructionName(int word) {
    word &= 0xFF;
    const int opcode = word >> 5;
    if (opcode <= 5) {
        std::string name(MnemonicName(opcode * 32));
        return (word & 0x10) != 0 ? name + " I" : name;
    }
    if (opcode == 6) {
        // Devices 1 and 3 differ from 0 and 2 in bit 3 alone, which the source writes as the
        // operand 1.
        const std::string_view name = MnemonicName(word & ~0x08);
        if (name.empty())
            return "IOT";
        return std::string(name) + ((word & 0x08) != 0 ? " 1" : "");
    }
    return MicroOperations(word, (word & 0x10) == 0 ? "NOP" : "OPR");
}

}  // namespace torvex
