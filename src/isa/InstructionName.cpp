#include "isa/InstructionName.h"

#include <string_view>

#include "isa/Decode.h"
#include "isa/Mnemonics.h"
#include "words/OctalText.h"

namespace torvex {

namespace {

constexpr int kBaseCode = 32;  // an opcode's code is the opcode times 32

std::string InputOutputName(const Decoded& d) {
    // Devices 1 and 3 differ from 0 and 2 in their low bit alone, which the source writes as
    // the operand 1.
    const int code = static_cast<int>(Opcode::kIot) * kBaseCode | (d.device & 2) << 3 | d.function;
    const std::string_view name = MnemonicName(code);
    if (name.empty())
        return "IOT";
    return std::string(name) + ((d.device & 1) != 0 ? " 1" : "");
}

// Each micro-operation named as its code alone is in the mnemonic table, in the order they act.
std::string OperateName(const OperateBits& operate, int word) {
    if (operate.microOperations.empty())
        return operate.group == 1 ? "NOP" : "OPR";
    std::string text;
    for (const MicroOperation op : operate.microOperations) {
        if (!text.empty())
            text += ',';
        text += MnemonicName(MicroOperationCode(op));
    }
    if (MnemonicCode(text) != word) {
        for (char& ch : text) {
            if (ch == ',')
                ch = '+';
        }
    }
    return text;
}

}  // namespace

std::string InstructionName(int word) {
    const Decoded d = Decode(word);
    if (d.memoryReference) {
        std::string name(MnemonicName(static_cast<int>(d.opcode) * kBaseCode));
        return d.indirect ? name + " I" : name;
    }
    return d.opcode == Opcode::kIot ? InputOutputName(d) : OperateName(d.operate, word & 0xFF);
}

std::string NoMnemonicNote(int word) {
    word &= 0xFF;
    const Decoded d = Decode(word);
    if (d.memoryReference)
        return {};
    const std::string name = InstructionName(word);
    // An input-output name with an operand ("KRB 1") and every operate name that is in the
    // table read back as the word itself.
    const bool readable = d.opcode == Opcode::kIot ? name != "IOT" : MnemonicCode(name) == word;
    if (readable)
        return {};
    return name + " has no mnemonic: a source writes it as the number " + OctalText(word);
}

}  // namespace torvex
