// The execute major state: the steps and micro-operations that the instruction set's decoding
// gives for the word, performed in its order, which is the order the lamps show.
#include "isa/Decode.h"
#include "processor/Processor.h"

namespace torvex {

namespace {

Word At(const Memory& memory, const Register& address) {
    return memory[static_cast<std::size_t>(address.GetValue())];
}

void Perform(Step step, Processor& p) {
    switch (step) {
        case Step::kMaFromMb:
            p.MA.SetValue(p.MB.GetValue());
            break;
        case Step::kAcAndMemory:
            p.AC.SetValue(p.AC.GetValue() & At(p.memory, p.MA));
            break;
        case Step::kAcPlusMemory:
            p.AC.SetValue(p.AC.GetValue() + At(p.memory, p.MA));
            break;
        case Step::kMbFromMemoryPlusOne:
            p.MB.SetValue(At(p.memory, p.MA) + 1);
            break;
        case Step::kMemoryFromMb:
            p.memory.Store(p.MA.GetValue(), p.MB.GetValue());
            break;
        case Step::kSkipWhenMbIsZero:
            if (p.MB.GetValue() == 0)
                p.PC.Increment();
            break;
        case Step::kMbFromAc:
            p.MB.SetValue(p.AC.GetValue());
            break;
        case Step::kClearAc:
            p.AC.SetValue(0);
            break;
        case Step::kMbFromPc:
            p.MB.SetValue(p.PC.GetValue());
            break;
        case Step::kPcFromMaPlusOne:
            p.PC.SetValue(p.MA.GetValue() + 1);
            break;
        case Step::kPcFromMa:
            p.PC.SetValue(p.MA.GetValue());
            break;
    }
}

}  // namespace

void Processor::ExecuteCycle() {
    CountState();
    // The opcode comes from the latched instruction; operand bits come from MB, which a
    // panel switch may have changed since the fetch.
    const Opcode opcode = OpcodeOf(InstructionRegister);
    const int operateBits = MB.GetValue();
    const int pcBefore = PC.GetValue();
    if (opcode == Opcode::kOpr) {
        const int bits = operateBits;
        if (DecodeOperate(bits).group == 1) {
            OperateGroup1(bits);
        } else {
            OperateGroup2(bits);
        }
    } else {
        // IOT has no steps: no device answers.
        for (const Step step : StepsOf(opcode))
            Perform(step, *this);
    }
    lastStep_.state = kExecute;
    lastStep_.operateBits = operateBits;
    lastStep_.skipped = PC.GetValue() != pcBefore;
    ++lastStep_.number;
    SetMajorState(kFetch);
    EndOfInstructionCheck();
}

void Processor::OperateGroup1(int bits) {
    for (const MicroOperation op : DecodeOperate(bits).microOperations) {
        const int ac = AC.GetValue();
        switch (op) {
            case MicroOperation::kCla:
                AC.SetValue(0);
                break;
            case MicroOperation::kCma:
                AC.SetValue(255 - ac);
                break;
            case MicroOperation::kRal:
                AC.SetValue((ac << 1) | (ac >> 7));
                break;
            case MicroOperation::kIac:
                AC.Increment();
                break;
            default:
                break;
        }
    }
}

void Processor::OperateGroup2(int bits) {
    // The tests are decided on AC before RAR rotates it; the skip comes after HLT.
    const bool skip = Skips(bits, AC.GetValue());
    for (const MicroOperation op : DecodeOperate(bits).microOperations) {
        const int ac = AC.GetValue();
        switch (op) {
            case MicroOperation::kRar:
                AC.SetValue((ac >> 1) | ((ac & 1) << 7));
                break;
            case MicroOperation::kHlt:
                StopRun();
                break;
            default:  // SZA and SMA: decided above
                break;
        }
    }
    if (skip)
        PC.Increment();
}

}  // namespace torvex
