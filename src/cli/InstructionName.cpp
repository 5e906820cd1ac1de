/*
 * Turns one eight-bit instruction word into its mnemonic text. The top three bits pick the path: 0
 * to 5 index a table of names, 6 searches a table of whole codes, and 7 spells out a name for each
 * low bit that is set. The tables are constant, so calls share no state.
 */
#include "cli/InstructionName.h"

#include <array>
#include <string_view>

namespace torvex::cli {

namespace {

// Indexed by opcode, so the order is the encoding: TAD must stay at 1.
constexpr std::array<std::string_view, 6> kMemoryReference = {"AND", "TAD", "ISZ",
                                                              "DCA", "JMS", "JMP"};

struct NamedCode {
    int code;
    std::string_view name;
};

// The select codes of devices 0 and 2; bit 3 (devices 1 and 3) is written as the operand 1.
constexpr std::array<NamedCode, 8> kInputOutput = {{{0301, "SKF"},
                                                    {0302, "KRS"},
                                                    {0304, "RKF"},
                                                    {0306, "KRB"},
                                                    {0321, "SDF"},
                                                    {0322, "LDS"},
                                                    {0324, "RDF"},
                                                    {0326, "LDB"}}};

// Micro-operations from bit 3 down to bit 0, the order in which they act.
constexpr std::array<std::string_view, 4> kGroup1 = {"CLA", "CMA", "RAL", "IAC"};
constexpr std::array<std::string_view, 4> kGroup2 = {"SZA", "SMA", "RAR", "HLT"};

// Bit 3 selects names[0] and bit 0 names[3], so 0345 (low bits 0101) gives "CMA,IAC"; none is
// returned when the low four bits are clear.
std::string MicroOperations(int word, const std::array<std::string_view, 4>& names,
                            std::string_view none) {
    std::string text;
    for (int i = 0; i < 4; ++i) {
        if ((word & (8 >> i)) == 0)
            continue;
        if (!text.empty())
            text += ',';
        text += names[static_cast<std::size_t>(i)];
    }
    return text.empty() ? std::string(none) : text;
}

}  // namespace

std::string InstructionName(int word) {
    word &= 0xFF;
    const int opcode = word >> 5;
    if (opcode <= 5) {
        std::string name(kMemoryReference[static_cast<std::size_t>(opcode)]);
        return (word & 0x10) != 0 ? name + " I" : name;
    }
    if (opcode == 6) {
        // Bit 3 is masked off for the comparison and comes back as the operand: 0331 matches 0321
        // and gives "SDF 1".
        for (const NamedCode& io : kInputOutput) {
            if (io.code == (word & ~0x08))
                return std::string(io.name) + ((word & 0x08) != 0 ? " 1" : "");
        }
        return "IOT";
    }
    if ((word & 0x10) == 0)
        return MicroOperations(word, kGroup1, "NOP");
    return MicroOperations(word, kGroup2, "OPR");
}

}  // namespace torvex::cli
