// The major state last performed, kept so that a view can explain it after the fact: the
// trace prints it after every state, the memory window after the last one it has seen.
#pragma once

#include <cstdint>
#include <string>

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

// What the state did, in the words of the trace: "MA<-PC, PC+1, MB<-M[MA]". Empty before the
// first state.
std::string StepNote(const MajorStep& step);

// The state's name, its instruction's address and the note: "FETCH 003: MA<-PC, PC+1,
// MB<-M[MA]". Empty before the first state.
std::string StepLine(const MajorStep& step);

}  // namespace torvex
