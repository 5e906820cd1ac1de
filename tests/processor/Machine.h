// A small builder for processor tests: words placed in memory, one instruction run, and a
// record of the major states the state lamps showed on the way.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "processor/Processor.h"
#include "processor/SwitchPosition.h"
#include "processor/Timer.h"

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

// A machine with its own timer and switches, as the panel binds them: HALT not held, CONT,
// FAST. The ticks are the test's to give.
struct ClockedMachine {
    ClockedMachine() {
        p.BindTimer(&timer);
        p.BindRunSwitches(&halt, &singleCont, &fast);
    }
    ClockedMachine(const ClockedMachine&) = delete;
    ClockedMachine& operator=(const ClockedMachine&) = delete;

    // Memory cleared but for words, PC at 000 and AC as given.
    void Program(std::initializer_list<std::pair<int, int>> words, int ac = 0) {
        p.memory = {};
        Load(p, words);
        p.PC.SetValue(0);
        p.AC.SetValue(ac);
    }

    Processor p;
    ManualTimer timer;
    FixedSwitch halt{0}, singleCont{1}, fast{1};
};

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
