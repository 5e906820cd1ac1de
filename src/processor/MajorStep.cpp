/*
 * Turns a recorded step into text, with the state choosing the note; of the three notes, the
 * execute note alone also depends on the operate bits and the skip.
 */
#include "processor/MajorStep.h"

#include "isa/MajorStates.h"
#include "isa/StateNotes.h"
#include "words/OctalText.h"

namespace torvex {

std::string StepNote(const MajorStep& step) {
    switch (step.state) {
        case kFetch:
            return std::string(FetchNote(step.instruction));
        case kDefer:
            return std::string(DeferNote());
        case kExecute:
            return ExecuteNote(step.instruction, step.operateBits, step.skipped);
        default:
            return {};
    }
}

std::string StepLine(const MajorStep& step) {
    // A state without a name gives an empty line, not a bare address and colon.
    if (MajorStateName(step.state).empty())
        return {};
    return std::string(MajorStateName(step.state)) + " " + OctalText(step.address) + ": " +
           StepNote(step);
}

}  // namespace torvex
