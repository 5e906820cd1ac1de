// The one decoding of an instruction word. The processor executes what it finds here, and the
// names, the trace's notes and the disassembly describe the same findings, so what the machine
// does and what it is said to do cannot part. The decoding itself is constexpr and inline: the
// processor's states and its direct run perform it for every instruction.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "words/Word.h"

namespace torvex {

enum class Opcode { kAnd, kTad, kIsz, kDca, kJms, kJmp, kIot, kOpr };

// Bits 7 to 5.
constexpr Opcode OpcodeOf(int word) {
    return static_cast<Opcode>((word & 0xE0) >> 5);
}

// The steps of a memory-reference instruction's execute state, with MB holding the effective
// address when it begins.
enum class Step {
    kMaFromMb,             // MA <- MB
    kAcAndMemory,          // AC <- AC AND M[MA]
    kAcPlusMemory,         // AC <- AC + M[MA]
    kMbFromMemoryPlusOne,  // MB <- M[MA] + 1
    kMemoryFromMb,         // M[MA] <- MB
    kSkipWhenMbIsZero,     // PC + 1 when MB holds 0
    kMbFromAc,             // MB <- AC
    kClearAc,              // AC <- 0
    kMbFromPc,             // MB <- PC
    kPcFromMaPlusOne,      // PC <- MA + 1
    kPcFromMa,             // PC <- MA
};

namespace decoding {

using enum Step;
inline constexpr Step kAndSteps[] = {kMaFromMb, kAcAndMemory};
inline constexpr Step kTadSteps[] = {kMaFromMb, kAcPlusMemory};
inline constexpr Step kIszSteps[] = {kMaFromMb, kMbFromMemoryPlusOne, kMemoryFromMb,
                                     kSkipWhenMbIsZero};
inline constexpr Step kDcaSteps[] = {kMaFromMb, kMbFromAc, kClearAc, kMemoryFromMb};
inline constexpr Step kJmsSteps[] = {kMaFromMb, kMbFromPc, kMemoryFromMb, kPcFromMaPlusOne};
inline constexpr Step kJmpSteps[] = {kMaFromMb, kPcFromMa};

}  // namespace decoding

// The steps of opcode, in the order they are performed; none for IOT and OPR.
constexpr std::span<const Step> StepsOf(Opcode opcode) {
    switch (opcode) {
        case Opcode::kAnd:
            return decoding::kAndSteps;
        case Opcode::kTad:
            return decoding::kTadSteps;
        case Opcode::kIsz:
            return decoding::kIszSteps;
        case Opcode::kDca:
            return decoding::kDcaSteps;
        case Opcode::kJms:
            return decoding::kJmsSteps;
        case Opcode::kJmp:
            return decoding::kJmpSteps;
        default:
            return {};
    }
}

// How the trace writes the step: "MA<-MB", "MB=0: PC+1".
std::string_view StepNote(Step step);

// The micro-operations of the operate instruction: group 1, then group 2.
enum class MicroOperation { kCla, kCma, kRal, kIac, kSza, kSma, kRar, kHlt };

struct OperateBits;

namespace decoding {
constexpr OperateBits Operate(int bits);
}  // namespace decoding

// The micro-operations an operate word's bits select, in the order they act.
class MicroOperations {
public:
    constexpr const MicroOperation* begin() const { return items_.data(); }
    constexpr const MicroOperation* end() const { return items_.data() + size_; }
    constexpr bool empty() const { return size_ == 0; }

private:
    friend constexpr OperateBits decoding::Operate(int bits);
    constexpr void Add(MicroOperation op) { items_[size_++] = op; }

    std::array<MicroOperation, 4> items_{};
    std::size_t size_ = 0;
};

// The code of op written alone ("CLA" is 350), as the mnemonic table has it.
int MicroOperationCode(MicroOperation op);

// What op does, in the trace's words: "AC<-0", "rotate AC right"; for the skip tests, the
// condition: "AC=0", "AC>=200".
std::string_view MicroOperationNote(MicroOperation op);

// SZA and SMA decide whether group 2 skips; the other micro-operations act on AC or RUN.
constexpr bool IsSkipTest(MicroOperation op) {
    return op == MicroOperation::kSza || op == MicroOperation::kSma;
}

// The operate bits of a word: bit 4 picks the group, bits 3 to 0 the micro-operations.
struct OperateBits {
    int group = 1;  // 1 or 2
    MicroOperations microOperations;
};

namespace decoding {

inline constexpr int kGroupBit = 0x10;

struct MicroOperationBit {
    MicroOperation op;
    int group;
    int bit;  // its bit among bits 3 to 0
};

// Each group from bit 3 down to bit 0, the order in which the micro-operations act; an
// operation's entry is at its number.
inline constexpr MicroOperationBit kMicroOperationBits[] = {
    {MicroOperation::kCla, 1, 8}, {MicroOperation::kCma, 1, 4}, {MicroOperation::kRal, 1, 2},
    {MicroOperation::kIac, 1, 1}, {MicroOperation::kSza, 2, 8}, {MicroOperation::kSma, 2, 4},
    {MicroOperation::kRar, 2, 2}, {MicroOperation::kHlt, 2, 1},
};

constexpr OperateBits Operate(int bits) {
    OperateBits operate;
    operate.group = (bits & kGroupBit) != 0 ? 2 : 1;
    for (const MicroOperationBit& entry : kMicroOperationBits) {
        if (entry.group == operate.group && (bits & entry.bit) != 0)
            operate.microOperations.Add(entry.op);
    }
    return operate;
}

// Every operate word's findings, worked out once: bits 4 to 0 are all that count.
inline constexpr std::array<OperateBits, 32> kOperate = [] {
    std::array<OperateBits, 32> table{};
    for (int bits = 0; bits < 32; ++bits)
        table[static_cast<std::size_t>(bits)] = Operate(bits);
    return table;
}();

}  // namespace decoding

constexpr const OperateBits& DecodeOperate(int bits) {
    return decoding::kOperate[static_cast<std::size_t>(bits & 0x1F)];
}

// Whether group-2 bits with AC as it was before RAR skip the next word: when any selected
// test holds (SZA: AC is 0; SMA: AC is 200 or more). Group-1 bits never skip.
constexpr bool Skips(int bits, int ac) {
    ac &= 0xFF;
    for (const MicroOperation op : DecodeOperate(bits).microOperations) {
        if ((op == MicroOperation::kSza && ac == 0) || (op == MicroOperation::kSma && ac >= 0200))
            return true;
    }
    return false;
}

// Everything the word itself says.
struct Decoded {
    Opcode opcode = Opcode::kAnd;
    bool memoryReference = false;  // opcodes 0 to 5
    bool indirect = false;         // bit 4 of a memory reference
    int offset = 0;                // bits 3 to 0 of a memory reference: the place in the page
    int device = 0;                // IOT: bits 4 and 3 select a device, 0 to 3,
    int function = 0;              // and bits 2 to 0 name its function
    OperateBits operate;           // OPR
};

constexpr Decoded Decode(int word) {
    word &= 0xFF;
    Decoded d;
    d.opcode = OpcodeOf(word);
    d.memoryReference = d.opcode <= Opcode::kJmp;
    if (d.memoryReference) {
        d.indirect = (word & 0x10) != 0;
        d.offset = word & 0x0F;
    } else if (d.opcode == Opcode::kIot) {
        d.device = (word >> 3) & 3;
        d.function = word & 7;
    } else {
        d.operate = DecodeOperate(word);
    }
    return d;
}

// The address a memory reference fetched from address refers to: its offset on the word's own
// page, not on the page PC has moved on to (for I, the address of the pointer).
constexpr int ReferencedAddress(int address, const Decoded& word) {
    return PageOf(address & 0xFF) | word.offset;
}

}  // namespace torvex
