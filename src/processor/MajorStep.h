// The major state last performed, kept so that a view can explain it after the fact: the
// trace prints it after every state, the memory window after the last one it has seen.
#pragma once

#include <cstdint>
#include <string>

#include "isa/MajorStates.h"

namespace torvex {

struct MajorStep {
    std::int32_t state = -1;  // one of MajorStates; -1 before the first one
    int address = 0;          // where the instruction was fetched from
    int instruction = 0;      // the instruction word
    int operateBits = 0;      // MB as the execute found it: the bits an operate word acts on
    bool skipped = false;     // the execute changed PC: a skip for ISZ and operate words
    // How many states the machine has performed since power-on, this one included: a view
    // tells from it whether a state has been performed since it last looked.
    std::uint64_t number = 0;

    bool operator==(const MajorStep&) const = default;
};

// The bookkeeping of a major state, kept once for the run tick by tick and the direct run:
// each state performed is counted, and a fetch starts the steps of its instruction.
// A fetch from address of instruction, after the state before.
constexpr MajorStep FetchStep(const MajorStep& before, int address, int instruction) {
    return {kFetch, address, instruction, 0, false, before.number + 1};
}
// A defer of the instruction fetch fetched.
constexpr MajorStep DeferStep(MajorStep fetched) {
    fetched.state = kDefer;
    ++fetched.number;
    return fetched;
}
// The execute, with MB as it found it and whether it changed PC.
constexpr MajorStep ExecuteStep(MajorStep before, int operateBits, bool skipped) {
    before.state = kExecute;
    before.operateBits = operateBits;
    before.skipped = skipped;
    ++before.number;
    return before;
}

// What the state did, in the words of the trace: "MA<-PC, PC+1, MB<-M[MA]". Empty before the
// first state.
std::string StepNote(const MajorStep& step);

// The state's name, its instruction's address and the note: "FETCH 003: MA<-PC, PC+1,
// MB<-M[MA]". Empty before the first state.
std::string StepLine(const MajorStep& step);

}  // namespace torvex
