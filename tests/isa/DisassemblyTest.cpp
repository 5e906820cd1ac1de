// Memory words as the memory window shows them.
#include "isa/Disassembly.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "isa/InstructionName.h"

namespace torvex {
namespace {

using Labels = std::map<int, std::string>;

std::string Shown(int address, int word, const Labels& labels) {
    return Disassemble(address, word, [&](int at) -> std::string_view {
        const auto found = labels.find(at);
        return found != labels.end() ? std::string_view(found->second) : std::string_view{};
    });
}

// Addresses and words octal.
TEST(Disassembly, MemoryReferencesShowTheAddressOnTheirOwnPage) {
    const struct {
        int address, word;
        Labels labels;
        const char* shown;
    } cases[] = {
        {001, 044, {}, "TAD 004"},
        {001, 073, {}, "TAD I 013"},
        {045, 044, {}, "TAD 044"},
        {0377, 0257, {}, "JMP 377"},
        // The page is the word's own, not the one PC has moved on to.
        {017, 0240, {}, "JMP 000"},
        // A data word is the instruction it would be.
        {020, 005, {}, "AND 025"},
        {001, 044, {{004, "A"}}, "TAD A (004)"},
        {011, 0272, {{012, "PB"}}, "JMP I PB (012)"},
        {001, 044, {{024, "A"}, {003, "B"}}, "TAD 004"},  // labels elsewhere do not count
        {001, 044, {{004, ""}}, "TAD 004"},
        // Only the low 8 bits of address and word count.
        {0401, 0444, {}, "TAD 004"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(Shown(c.address, c.word, c.labels), c.shown);
    }
    EXPECT_EQ(Disassemble(001, 073), "TAD I 013");  // without a label lookup
}

TEST(Disassembly, InputOutputAndOperateWordsAreShownByTheirNames) {
    const Labels everywhere = [] {
        Labels labels;
        for (int address = 0; address < 256; ++address)
            labels[address] = "L";
        return labels;
    }();
    for (int word = 0300; word <= 0377; ++word) {
        SCOPED_TRACE(word);
        EXPECT_EQ(Shown(0123, word, everywhere), InstructionName(word));
    }
}

}  // namespace
}  // namespace torvex
