// The execute major state: every opcode, in the order of steps that the lamps show.
#include "processor/Processor.h"

namespace torvex {

namespace {
Word At(const Memory& memory, const Register& address) {
    return memory[static_cast<std::size_t>(address.GetValue())];
}
}  // namespace

void Processor::ExecuteCycle() {
    // The opcode comes from the latched instruction; operand bits come from MB, which a
    // panel switch may have changed since the fetch.
    const int opcode = (InstructionRegister & 0xE0) / 32;
    const int operateBits = MB.GetValue();
    const int pcBefore = PC.GetValue();
    switch (opcode) {
        case 0:  // AND
            MA.SetValue(MB.GetValue());
            AC.SetValue(AC.GetValue() & At(memory, MA));
            break;
        case 1:  // TAD
            MA.SetValue(MB.GetValue());
            AC.SetValue(AC.GetValue() + At(memory, MA));
            break;
        case 2:  // ISZ
            MA.SetValue(MB.GetValue());
            MB.SetValue(At(memory, MA) + 1);
            memory.Store(MA.GetValue(), MB.GetValue());
            if (MB.GetValue() == 0)
                PC.Increment();
            break;
        case 3:  // DCA
            MA.SetValue(MB.GetValue());
            MB.SetValue(AC.GetValue());
            AC.SetValue(0);
            memory.Store(MA.GetValue(), MB.GetValue());
            break;
        case 4:  // JMS
            MA.SetValue(MB.GetValue());
            MB.SetValue(PC.GetValue());
            memory.Store(MA.GetValue(), MB.GetValue());
            PC.SetValue(MA.GetValue() + 1);
            break;
        case 5:  // JMP
            MA.SetValue(MB.GetValue());
            PC.SetValue(MA.GetValue());
            break;
        case 6:  // IOT: no device answers
            break;
        default:  // OPR
            if ((MB.GetValue() & 0x10) == 0) {
                OperateGroup1(MB.GetValue());
            } else {
                OperateGroup2(MB.GetValue());
            }
            break;
    }
    lastStep_.state = kExecute;
    lastStep_.operateBits = operateBits;
    lastStep_.skipped = PC.GetValue() != pcBefore;
    ++lastStep_.number;
    SetMajorState(kFetch);
    EndOfInstructionCheck();
}

void Processor::OperateGroup1(int bits) {
    if (bits & 8)
        AC.SetValue(0);  // CLA
    if (bits & 4)
        AC.SetValue(255 - AC.GetValue());  // CMA
    if (bits & 2) {                        // RAL
        const int ac = AC.GetValue();
        AC.SetValue((ac << 1) | (ac >> 7));
    }
    if (bits & 1)
        AC.Increment();  // IAC
}

void Processor::OperateGroup2(int bits) {
    // Both conditions are decided on AC before RAR rotates it. With SZA and SMA together the
    // instruction skips when either holds: whoever writes both tests means either.
    bool skip = false;
    if (bits & 8)
        skip = AC.GetValue() == 0;  // SZA
    if (bits & 4)
        skip = skip || AC.GetValue() > 127;  // SMA
    if (bits & 2) {                          // RAR
        const int ac = AC.GetValue();
        AC.SetValue((ac >> 1) | ((ac & 1) << 7));
    }
    if (bits & 1)
        StopRun();  // HLT
    if (skip)
        PC.Increment();
}

}  // namespace torvex
