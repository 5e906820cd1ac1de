/*
 * Appends the referenced address, and its label if there is one, to a memory reference's name;
 * other words keep the name alone.
 */
#include "isa/Disassembly.h"

#include "isa/Decode.h"
#include "isa/InstructionName.h"
#include "words/OctalText.h"

namespace torvex {

std::string Disassemble(int address, int word,
                        const std::function<std::string_view(int address)>& labelAt) {
    std::string text = InstructionName(word);
    const Decoded d = Decode(word);
    if (!d.memoryReference)
        return text;
    const int target = ReferencedAddress(address, d);
    // Calling an empty std::function would throw, so without labelAt the label stays empty.
    const std::string_view label = labelAt ? labelAt(target) : std::string_view{};
    text += ' ';
    if (label.empty())
        return text + OctalText(target);
    return text.append(label).append(" (").append(OctalText(target)).append(")");
}

}  // namespace torvex
