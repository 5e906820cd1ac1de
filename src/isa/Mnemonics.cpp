#include "isa/Mnemonics.h"

#include <array>
#include <cstddef>

#include "words/Word.h"

namespace torvex {

namespace {

struct Mnemonic {
    std::string_view name;
    int code;
};

constexpr std::array<Mnemonic, 31> kMnemonics{{
    // memory reference
    {"AND", 0000},
    {"TAD", 0040},
    {"ISZ", 0100},
    {"DCA", 0140},
    {"JMS", 0200},
    {"JMP", 0240},
    // input-output
    {"SKF", 0301},
    {"KRS", 0302},
    {"RKF", 0304},
    {"KRB", 0306},
    {"SDF", 0321},
    {"LDS", 0322},
    {"RDF", 0324},
    {"LDB", 0326},
    // operate, with the four combinations in either order
    {"NOP", 0340},
    {"IAC", 0341},
    {"RAL", 0342},
    {"CMA", 0344},
    {"CMA,IAC", 0345},
    {"IAC,CMA", 0345},
    {"CLA", 0350},
    {"CLA,IAC", 0351},
    {"IAC,CLA", 0351},
    {"CLA,CMA", 0354},
    {"CMA,CLA", 0354},
    {"HLT", 0361},
    {"RAR", 0362},
    {"SMA", 0364},
    {"SZA", 0370},
    {"SZA,SMA", 0374},
    {"SMA,SZA", 0374},
}};

// Every mnemonic is three letters, or two sets of them joined by a comma.
constexpr std::size_t kShort = 3;
constexpr std::size_t kLong = 2 * kShort + 1;

constexpr bool EveryNameIsShortOrLong() {
    for (const Mnemonic& m : kMnemonics) {
        if (m.name.size() != kShort && m.name.size() != kLong)
            return false;
    }
    return true;
}
static_assert(EveryNameIsShortOrLong());

}  // namespace

int MnemonicCode(std::string_view text) {
    if (text.size() != kShort && text.size() != kLong)
        return NoValue;  // most names: not looked for at all
    // Only ASCII letters change case: no other byte turns into part of a mnemonic. A text of
    // anything but letters, and a comma after the first three, is none.
    char upper[kLong];
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        upper[i] = ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
        const bool fits = i == kShort ? upper[i] == ',' : upper[i] >= 'A' && upper[i] <= 'Z';
        if (!fits)
            return NoValue;
    }
    for (const Mnemonic& m : kMnemonics) {
        if (m.name[0] != upper[0] || m.name.size() != text.size())
            continue;
        std::size_t same = 1;
        while (same < text.size() && m.name[same] == upper[same])
            ++same;
        if (same == text.size())
            return m.code;
    }
    return NoValue;
}

std::string_view MnemonicName(int code) {
    for (const Mnemonic& m : kMnemonics) {
        if (m.code == code)
            return m.name;
    }
    return {};
}

}  // namespace torvex
