/*
 * Puts the machine into its power-on state and performs the fetch and defer major states. Each of
 * the two cycles counts itself in the history, moves the registers through the shared step
 * templates, records what it did and then names the next state through SetMajorState. Registers
 * and memory words are drawn from one generator, which is reseeded between them.
 */
#include "processor/Processor.h"

#include "isa/Decode.h"
#include "processor/InstructionSteps.h"

namespace torvex {

Processor::Processor() {
    // Exactly one state lamp is lit at every moment, from the start.
    SetMajorState(kFetch);
}

void Processor::PowerOn() {
    PowerOn(RandomSource::ClockSeed());
}

void Processor::PowerOn(std::uint64_t memorySeed) {
    PowerOnRegisters();
    random_.Reseed(memorySeed);
    memorySeed_ = memorySeed;
    PowerOnMemory();
}

void Processor::PowerOn(const MemoryFill& fill) {
    if (!fill.zero) {
        PowerOn(fill.seed.value_or(RandomSource::ClockSeed()));
        return;
    }
    PowerOnRegisters();
    // Zeros come from no seed, so MemorySeed must stop reporting the previous one.
    memorySeed_.reset();
    for (int address = 0; address < kMemorySize; ++address)
        memory.Store(address, 0);
}

void Processor::PowerOnRegisters() {
    SetMajorState(kFetch);
    lastStep_ = {};
    breakpointStop_ = -1;
    if (history_ != nullptr)
        history_->Clear();
    random_.Reseed(RandomSource::kFixedSeed);
    for (Register* r : {&AC, &PC, &MA, &MB})
        r->SetValue(ScaleToWord(random_.Next()));
}

void Processor::PowerOnMemory() {
    for (int address = 0; address < kMemorySize; ++address)
        memory.Store(address, ScaleToWord(random_.Next()));
}

void Processor::SetMajorState(std::int32_t state) {
    MajorState = state;
    FetchLED.SetState(state == kFetch ? 1 : 0);
    DeferLED.SetState(state == kDefer ? 1 : 0);
    ExecuteLED.SetState(state == kExecute ? 1 : 0);
}

void Processor::FetchCycle() {
    // Counted first, since a point taken here must hold the machine as it was before this state.
    CountState();
    const Decoded word = steps::Fetch(*this);
    // MA still holds the address fetched from, while PC has moved on and MB may already hold the
    // operand's address.
    lastStep_ = FetchStep(lastStep_, MA.GetValue(), InstructionRegister);
    const unsigned lamps = OpcodeLampsOf(InstructionRegister);
    for (std::size_t i = 0; i < OpcodeLED.size(); ++i)
        OpcodeLED[i].SetState(static_cast<int>((lamps >> i) & 1));
    SetMajorState(word.indirect ? kDefer : kExecute);
}

void Processor::DeferCycle() {
    CountState();
    steps::Defer(*this);
    lastStep_ = DeferStep(lastStep_);
    SetMajorState(kExecute);
}

// Null goes back to the built-in timer, so timer_ can be used without a null test.
void Processor::BindTimer(Timer* timer) {
    timer_ = timer != nullptr ? timer : &defaultTimer_;
}

void Processor::BindRunSwitches(const SwitchPosition* stopSw, const SwitchPosition* singleCont,
                                const SwitchPosition* fast) {
    stopSw_ = stopSw != nullptr ? stopSw : &defaultHalt_;
    singleCont_ = singleCont != nullptr ? singleCont : &defaultSingleCont_;
    fast_ = fast != nullptr ? fast : &defaultFast_;
}

}  // namespace torvex
