#include "isa/Mnemonics.h"

#include <array>
#include <cstddef>
#include <cstdint>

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

constexpr std::size_t kLongest = 7;

// Up to seven characters packed into one integer, upper-cased when asked: one comparison
// per table entry instead of a string comparison.
constexpr std::uint64_t Packed(std::string_view text, bool upper) {
    std::uint64_t key = text.size();
    for (const char ch : text) {
        const bool lower = upper && ch >= 'a' && ch <= 'z';
        key = (key << 8) | static_cast<unsigned char>(lower ? ch - 'a' + 'A' : ch);
    }
    return key;
}

// The names' lengths, a bit each: a text of any other length is no mnemonic.
constexpr std::uint64_t kLengths = [] {
    std::uint64_t lengths = 0;
    for (const Mnemonic& m : kMnemonics)
        lengths |= std::uint64_t{1} << m.name.size();
    return lengths;
}();

struct Key {
    std::uint64_t key = 0;  // 0: an empty slot (every key holds its nonzero length)
    int code = 0;
};

// The keys in an open-addressed table of twice their number, probed from the slot their
// hash picks: a text costs its packing and one or two comparisons.
constexpr std::size_t kSlots = 64;
static_assert(kSlots >= 2 * kMnemonics.size() && (kSlots & (kSlots - 1)) == 0);

constexpr std::size_t Slot(std::uint64_t key) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> 58) & (kSlots - 1);
}

constexpr auto kTable = [] {
    std::array<Key, kSlots> table{};
    for (const Mnemonic& m : kMnemonics) {
        const std::uint64_t key = Packed(m.name, false);
        std::size_t slot = Slot(key);
        while (table[slot].key != 0)
            slot = (slot + 1) & (kSlots - 1);
        table[slot] = {key, m.code};
    }
    return table;
}();

}  // namespace

int MnemonicCode(std::string_view text) {
    if (text.size() > kLongest || (kLengths >> text.size() & 1) == 0)
        return NoValue;
    // Only ASCII letters change case: no other byte can turn into part of a mnemonic.
    const std::uint64_t key = Packed(text, true);
    for (std::size_t slot = Slot(key);; slot = (slot + 1) & (kSlots - 1)) {
        const Key& k = kTable[slot];
        if (k.key == key)
            return k.code;
        if (k.key == 0)
            return NoValue;
    }
}

std::string_view MnemonicName(int code) {
    for (const Mnemonic& m : kMnemonics) {
        if (m.code == code)
            return m.name;
    }
    return {};
}

}  // namespace torvex
