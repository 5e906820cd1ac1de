// A small builder for processor tests: words placed in memory, one instruction run, and a
// record of the major states the state lamps showed on the way.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "processor/Processor.h"

namespace torvex::test {

// Appends 'F', 'D' or 'E' each time a major-state lamp lights.
class StateRecorder final : public LampObserver {
public:
    explicit StateRecorder(Processor& p)
        : p_(p),
          fetch_(p.FetchLED.Watch(*this)),
          defer_(p.DeferLED.Watch(*this)),
          execute_(p.ExecuteLED.Watch(*this)) {}
    void LampChanged(const Lamp& lamp) override {
        if (lamp.State() != 1)
            return;
        if (&lamp == &p_.FetchLED)
            states += 'F';
        if (&lamp == &p_.DeferLED)
            states += 'D';
        if (&lamp == &p_.ExecuteLED)
            states += 'E';
    }
    std::string states;

private:
    Processor& p_;
    LampAttachment fetch_, defer_, execute_;
};

inline void Load(Processor& p, std::initializer_list<std::pair<int, int>> words) {
    for (auto [address, word] : words)
        p.memory.Store(address, word);
}

// Performs the major states after a fetch until the machine is back in the fetch state.
inline void FinishInstruction(Processor& p) {
    while (p.MajorState != kFetch) {
        if (p.MajorState == kDefer) {
            p.DeferCycle();
        } else {
            p.ExecuteCycle();
        }
    }
}

// One whole instruction: its fetch and the states after it.
inline void RunInstruction(Processor& p) {
    p.FetchCycle();
    FinishInstruction(p);
}

// Counts the lit lamps among the opcode lamps.
inline int LitOpcodeLamps(const Processor& p) {
    int lit = 0;
    for (const Lamp& lamp : p.OpcodeLED)
        lit += lamp.State();
    return lit;
}

}  // namespace torvex::test
