#include "isa/Decode.h"

#include <cstddef>
#include <iterator>

namespace torvex {

namespace {

using enum Step;

constexpr Step kAndSteps[] = {kMaFromMb, kAcAndMemory};
constexpr Step kTadSteps[] = {kMaFromMb, kAcPlusMemory};
constexpr Step kIszSteps[] = {kMaFromMb, kMbFromMemoryPlusOne, kMemoryFromMb, kSkipWhenMbIsZero};
constexpr Step kDcaSteps[] = {kMaFromMb, kMbFromAc, kClearAc, kMemoryFromMb};
constexpr Step kJmsSteps[] = {kMaFromMb, kMbFromPc, kMemoryFromMb, kPcFromMaPlusOne};
constexpr Step kJmpSteps[] = {kMaFromMb, kPcFromMa};

struct MicroOperationEntry {
    MicroOperation op;
    int group;
    int bit;  // its bit among bits 3 to 0
    std::string_view note;
};

// Each group from bit 3 down to bit 0, the order in which the micro-operations act.
constexpr MicroOperationEntry kMicroOperations[] = {
    {MicroOperation::kCla, 1, 8, "AC<-0"},
    {MicroOperation::kCma, 1, 4, "AC<-NOT AC"},
    {MicroOperation::kRal, 1, 2, "rotate AC left"},
    {MicroOperation::kIac, 1, 1, "AC+1"},
    {MicroOperation::kSza, 2, 8, "AC=0"},
    {MicroOperation::kSma, 2, 4, "AC>=200"},
    {MicroOperation::kRar, 2, 2, "rotate AC right"},
    {MicroOperation::kHlt, 2, 1, "RUN off"},
};

// EntryOf finds an entry by its micro-operation's number.
static_assert([] {
    for (std::size_t i = 0; i < std::size(kMicroOperations); ++i) {
        if (static_cast<std::size_t>(kMicroOperations[i].op) != i)
            return false;
    }
    return true;
}());

const MicroOperationEntry& EntryOf(MicroOperation op) {
    return kMicroOperations[static_cast<std::size_t>(op)];
}

constexpr int kGroupBit = 0x10;

}  // namespace

std::span<const Step> StepsOf(Opcode opcode) {
    switch (opcode) {
        case Opcode::kAnd:
            return kAndSteps;
        case Opcode::kTad:
            return kTadSteps;
        case Opcode::kIsz:
            return kIszSteps;
        case Opcode::kDca:
            return kDcaSteps;
        case Opcode::kJms:
            return kJmsSteps;
        case Opcode::kJmp:
            return kJmpSteps;
        default:
            return {};
    }
}

std::string_view StepNote(Step step) {
    switch (step) {
        case kMaFromMb:
            return "MA<-MB";
        case kAcAndMemory:
            return "AC<-AC AND M[MA]";
        case kAcPlusMemory:
            return "AC<-AC+M[MA]";
        case kMbFromMemoryPlusOne:
            return "MB<-M[MA]+1";
        case kMemoryFromMb:
            return "M[MA]<-MB";
        case kSkipWhenMbIsZero:
            return "MB=0: PC+1";
        case kMbFromAc:
            return "MB<-AC";
        case kClearAc:
            return "AC<-0";
        case kMbFromPc:
            return "MB<-PC";
        case kPcFromMaPlusOne:
            return "PC<-MA+1";
        case kPcFromMa:
            return "PC<-MA";
    }
    return {};
}

int MicroOperationCode(MicroOperation op) {
    const MicroOperationEntry& entry = EntryOf(op);
    return 0340 | (entry.group == 2 ? kGroupBit : 0) | entry.bit;
}

std::string_view MicroOperationNote(MicroOperation op) {
    return EntryOf(op).note;
}

OperateBits DecodeOperate(int bits) {
    OperateBits operate;
    operate.group = (bits & kGroupBit) != 0 ? 2 : 1;
    for (const MicroOperationEntry& entry : kMicroOperations) {
        if (entry.group == operate.group && (bits & entry.bit) != 0)
            operate.microOperations.Add(entry.op);
    }
    return operate;
}

bool Skips(int bits, int ac) {
    ac &= 0xFF;
    for (const MicroOperation op : DecodeOperate(bits).microOperations) {
        if ((op == MicroOperation::kSza && ac == 0) || (op == MicroOperation::kSma && ac >= 0200))
            return true;
    }
    return false;
}

Decoded Decode(int word) {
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

}  // namespace torvex
