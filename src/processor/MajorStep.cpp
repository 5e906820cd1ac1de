#include "processor/MajorStep.h"

#include "isa/StateNotes.h"
#include "words/OctalText.h"

namespace torvex {

std::string StepNote(const MajorStep& step) {
    switch (step.state) {
        case 0:
            return std::string(FetchNote(step.instruction));
        case 1:
            return std::string(DeferNote());
        case 2:
            return ExecuteNote(step.instruction, step.operateBits, step.skipped);
        default:
            return {};
    }
}

std::string StepLine(const MajorStep& step) {
    if (MajorStateName(step.state).empty())
        return {};
    return std::string(MajorStateName(step.state)) + " " + OctalText(step.address) + ": " +
           StepNote(step);
}

}  // namespace torvex
