/*
 * Shows words as switch patterns and builds from them the line-by-line text for keying memory in.
 */
#include "cli/Keys.h"

#include "words/OctalText.h"

namespace torvex::cli {

std::string SwitchPattern(int value) {
    std::string pattern;
    // 5 gives "^^^^^v^v"; bits above 7 are dropped.
    for (int bit = 7; bit >= 0; --bit)
        pattern += ((value >> bit) & 1) != 0 ? 'v' : '^';
    return pattern;
}

std::string KeyingSequence(const Memory& memory, int last) {
    if (last < 0)
        return {};
    std::string text = "LOAD ADDR " + SwitchPattern(0) + " " + OctalText(0) + "\n";
    // The word at last is read too, so last must be a valid index of memory.
    for (int address = 0; address <= last; ++address) {
        const int word = memory[static_cast<std::size_t>(address)];
        text += OctalText(address) + " " + SwitchPattern(word) + " " + OctalText(word) + " DEP\n";
    }
    return text;
}

}  // namespace torvex::cli
