// The execute major state: the steps and micro-operations that the instruction set's decoding
// gives for the word, performed in its order, which is the order the lamps show.
#include "processor/InstructionSteps.h"
#include "processor/Processor.h"

namespace torvex {

void Processor::ExecuteCycle() {
    CountState();
    const int operateBits = MB.GetValue();
    const int pcBefore = PC.GetValue();
    steps::Execute(*this);
    lastStep_ = ExecuteStep(lastStep_, operateBits, PC.GetValue() != pcBefore);
    SetMajorState(kFetch);
    EndOfInstructionCheck();
}

}  // namespace torvex
