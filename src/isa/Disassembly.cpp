#include "isa/Disassembly.h"

#include "isa/InstructionName.h"
#include "isa/Mnemonics.h"
#include "words/OctalText.h"
#include "words/Word.h"

namespace torvex {

std::string Disassemble(int address, int word, const LabelAt& labelAt) {
    word &= 0xFF;
    std::string text = InstructionName(word);
    if (!IsMemoryReference(word))
        return text;
    const int target = PageOf(address & 0xFF) | (word & 017);
    const std::string label = labelAt ? labelAt(target) : std::string();
    text += ' ';
    if (label.empty())
        return text + OctalText(target);
    return text + label + " (" + OctalText(target) + ")";
}

}  // namespace torvex
