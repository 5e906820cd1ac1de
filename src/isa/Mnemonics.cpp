#include "isa/Mnemonics.h"

#include <algorithm>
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

struct Key {
    std::uint64_t key;
    int code;
};

// The keys in order, for a binary search: a handful of comparisons instead of one per entry.
constexpr auto kKeys = [] {
    std::array<Key, kMnemonics.size()> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = {Packed(kMnemonics[i].name, false), kMnemonics[i].code};
    // By insertion: the browser edition's standard library has no constexpr sort.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        for (std::size_t j = i; j > 0 && keys[j - 1].key > keys[j].key; --j) {
            const Key moved = keys[j];
            keys[j] = keys[j - 1];
            keys[j - 1] = moved;
        }
    }
    return keys;
}();

}  // namespace

int MnemonicCode(std::string_view text) {
    if (text.size() > kLongest)
        return NoValue;
    // Only ASCII letters change case: no other byte can turn into part of a mnemonic.
    const std::uint64_t key = Packed(text, true);
    const auto found = std::lower_bound(kKeys.begin(), kKeys.end(), key,
                                        [](const Key& k, std::uint64_t v) { return k.key < v; });
    return found != kKeys.end() && found->key == key ? found->code : NoValue;
}

std::string_view MnemonicName(int code) {
    for (const Mnemonic& m : kMnemonics) {
        if (m.code == code)
            return m.name;
    }
    return {};
}

}  // namespace torvex
