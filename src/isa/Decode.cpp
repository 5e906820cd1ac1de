/*
 * Puts execute steps and micro-operations into the trace's words, and turns a micro-operation back
 * into its octal code. Steps go through a switch; micro-operations index two parallel tables by
 * enumerator value, so a compile-time check ties the tables' order and length together.
 */
#include "isa/Decode.h"

#include <cstddef>
#include <iterator>

namespace torvex {

namespace {

using enum Step;

// The notes of the micro-operations, at their numbers.
constexpr std::string_view kMicroOperationNotes[] = {
    "AC<-0", "AC<-NOT AC", "rotate AC left",  "AC+1",
    "AC=0",  "AC>=200",    "rotate AC right", "RUN off",
};

// The tables are found by a micro-operation's number.
static_assert([] {
    // Lookups index without searching, so an entry out of place would silently give another
    // operation's bit.
    for (std::size_t i = 0; i < std::size(decoding::kMicroOperationBits); ++i) {
        if (static_cast<std::size_t>(decoding::kMicroOperationBits[i].op) != i)
            return false;
    }
    return std::size(kMicroOperationNotes) == std::size(decoding::kMicroOperationBits);
}());

}  // namespace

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
    const decoding::MicroOperationBit& entry =
        decoding::kMicroOperationBits[static_cast<std::size_t>(op)];
    // 0340 is opcode 7 in bits 7 to 5. For kRar, group 2 adds 020 and its bit adds 2, giving 0362,
    // the code of RAR.
    return 0340 | (entry.group == 2 ? decoding::kGroupBit : 0) | entry.bit;
}

std::string_view MicroOperationNote(MicroOperation op) {
    return kMicroOperationNotes[static_cast<std::size_t>(op)];
}

}  // namespace torvex
