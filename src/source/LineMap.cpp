/*
 * Keeps two tables indexed by address, the storing line and the word the load left there. The
 * queries count on Clear, then Stored for the load's words, then Seal.
 */
#include "source/LineMap.h"

namespace torvex::source {

void LineMap::Clear() {
    lines_.fill(0);
    words_.fill(0);
}

void LineMap::Stored(int address, int line) {
    lines_[static_cast<std::size_t>(address & (kMemorySize - 1))] = line;
}

void LineMap::Seal(const Memory& memory) {
    for (std::size_t address = 0; address < kMemorySize; ++address)
        words_[address] = memory[address];
}

int LineMap::LineOf(int address, const Memory& memory) const {
    const auto at = static_cast<std::size_t>(address & (kMemorySize - 1));
    return lines_[at] != 0 && memory[at] == words_[at] ? lines_[at] : 0;
}

int LineMap::FirstWordOf(int line) const {
    if (line <= 0)
        return -1;
    for (std::size_t address = 0; address < kMemorySize; ++address) {
        if (lines_[address] == line)
            return static_cast<int>(address);
    }
    return -1;
}

}  // namespace torvex::source
