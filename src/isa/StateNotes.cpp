/*
 * Builds the trace's text for the major states. Fetch and defer notes are fixed literals, the
 * fetch note chosen by the decoded word. Execute notes are joined at run time from the steps or
 * micro-operations the decoder lists, so they keep its order, except that skip tests move to the
 * front and their outcome to the end.
 */
#include "isa/StateNotes.h"

#include <string>
#include <utility>

#include "isa/Decode.h"
#include "isa/MajorStates.h"

namespace torvex {

namespace {

class Parts {
public:
    void Add(std::string_view part) {
        if (!text_.empty())
            text_ += ", ";
        text_ += part;
    }
    // Moves the text out, so it is callable only on an object being given up. With no parts added,
    // as for NOP, it reads "nothing".
    std::string Text() && { return text_.empty() ? "nothing" : std::move(text_); }

private:
    std::string text_;
};

std::string OperateNote(int bits, bool skipped) {
    const OperateBits operate = DecodeOperate(bits);
    Parts parts;
    // The tests come first and make one condition: with both, either one holding skips.
    std::string tests;
    for (const MicroOperation op : operate.microOperations) {
        if (IsSkipTest(op))
            tests += (tests.empty() ? "test " : " or ") + std::string(MicroOperationNote(op));
    }
    if (!tests.empty())
        parts.Add(tests);
    for (const MicroOperation op : operate.microOperations) {
        if (!IsSkipTest(op))
            parts.Add(MicroOperationNote(op));
    }
    // With 0376 and a skip the whole note is "test AC=0 or AC>=200, rotate AC right, skip: PC+1".
    if (!tests.empty())
        parts.Add(skipped ? "skip: PC+1" : "no skip");
    return std::move(parts).Text();
}

}  // namespace

std::string_view MajorStateName(int state) {
    switch (state) {
        case kFetch:
            return "FETCH";
        case kDefer:
            return "DEFER";
        case kExecute:
            return "EXECUTE";
        default:
            return {};
    }
}

std::string_view FetchNote(int instruction) {
    const Decoded d = Decode(instruction);
    if (!d.memoryReference)
        return "MA<-PC, PC+1, MB<-M[MA]";
    return d.indirect ? "MA<-PC, PC+1, MB<-M[MA], MB<-page+offset, indirect"
                      : "MA<-PC, PC+1, MB<-M[MA], MB<-page+offset";
}

std::string_view DeferNote() {
    return "MA<-MB, MB<-M[MA]";
}

std::string ExecuteNote(int instruction, int operateBits, bool skipped) {
    switch (OpcodeOf(instruction)) {
        case Opcode::kIot:
            return "no device answers: nothing";
        case Opcode::kOpr:
            return OperateNote(operateBits, skipped);
        default:
            break;
    }
    Parts parts;
    // An ISZ that does not skip gives "MA<-MB, MB<-M[MA]+1, M[MA]<-MB"; one that skips adds "MB=0:
    // PC+1".
    for (const Step step : StepsOf(OpcodeOf(instruction))) {
        // A skip that did not happen goes unmentioned.
        if (step != Step::kSkipWhenMbIsZero || skipped)
            parts.Add(StepNote(step));
    }
    return std::move(parts).Text();
}

}  // namespace torvex
