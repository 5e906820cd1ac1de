#include "isa/Mnemonics.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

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

// Up to seven characters packed into one integer, the first in the lowest byte and the
// length in the highest: one comparison per table entry instead of a string comparison.
constexpr std::uint64_t Packed(std::string_view text) {
    std::uint64_t key = std::uint64_t{text.size()} << 56;
    for (std::size_t i = 0; i < text.size(); ++i)
        key |= std::uint64_t{static_cast<unsigned char>(text[i])} << (8 * i);
    return key;
}

constexpr std::uint64_t kOnes = 0x0101010101010101;

// The bytes of packed upper-cased, all at once: each of "a" to "z" loses its 0x20 (a byte
// with its high bit set is no letter). No carry crosses from one byte to the next: each sum
// is of seven bits and at most 0x80 more.
constexpr std::uint64_t UpperCased(std::uint64_t packed) {
    const std::uint64_t low7 = packed & kOnes * 0x7F;
    const std::uint64_t fromA = low7 + kOnes * (0x80 - 'a');      // high bit: at least "a"
    const std::uint64_t pastZ = low7 + kOnes * (0x80 - 'z' - 1);  // high bit: beyond "z"
    const std::uint64_t letters = fromA & ~pastZ & ~packed & kOnes * 0x80;
    return packed ^ (letters >> 2);
}

// Packed for a text of at most seven bytes, read with two loads that overlap instead of a
// byte at a time.
std::uint64_t PackedNow(std::string_view text) {
    const std::size_t n = text.size();
    const auto byte = [&](std::size_t i) {
        return std::uint64_t{static_cast<unsigned char>(text[i])};
    };
    std::uint64_t bytes = 0;
    if (n >= 4) {
        std::uint32_t first, last;
        std::memcpy(&first, text.data(), 4);
        std::memcpy(&last, text.data() + n - 4, 4);
        bytes = first | std::uint64_t{last} << (8 * (n - 4));
    } else if (n > 0) {
        bytes = byte(0) | byte(n / 2) << (8 * (n / 2)) | byte(n - 1) << (8 * (n - 1));
    }
    return bytes | std::uint64_t{n} << 56;
}

static_assert(UpperCased(Packed("cma,Iac")) == Packed("CMA,IAC"));
static_assert(UpperCased(Packed("@[`{\xe1\xc1z")) == Packed("@[`{\xe1\xc1Z"));

struct Key {
    std::uint64_t key = ~std::uint64_t{0};  // an empty slot: no text packs to it
    int code = NoValue;
};

// The keys in a table of 64 slots, each in the slot its hash picks, none sharing one (the
// multiplier was chosen so): a text costs its packing, one comparison and no branch.
constexpr std::size_t kSlots = 64;
static_assert(kLongest < 8, "a key holds seven bytes and the length");

constexpr std::size_t Slot(std::uint64_t key) {
    return static_cast<std::size_t>((key * 0x5B36E3B0827EA2E1u) >> 58);
}

constexpr auto kTable = [] {
    std::array<Key, kSlots> table{};
    for (const Mnemonic& m : kMnemonics)
        table[Slot(Packed(m.name))] = {Packed(m.name), m.code};
    return table;
}();

constexpr bool EachKeyInASlotOfItsOwn() {
    for (const Mnemonic& m : kMnemonics) {
        if (kTable[Slot(Packed(m.name))].key != Packed(m.name))
            return false;
    }
    return true;
}
static_assert(EachKeyInASlotOfItsOwn(), "two mnemonics share a slot: choose another multiplier");

}  // namespace

int MnemonicCode(std::string_view text) {
    if (text.size() > kLongest)
        return NoValue;
    // Only ASCII letters change case: no other byte can turn into part of a mnemonic.
    const std::uint64_t key = UpperCased(PackedNow(text));
    const Key& k = kTable[Slot(key)];
    return k.key == key ? k.code : NoValue;
}

std::string_view MnemonicName(int code) {
    for (const Mnemonic& m : kMnemonics) {
        if (m.code == code)
            return m.name;
    }
    return {};
}

}  // namespace torvex
