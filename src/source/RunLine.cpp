/*
 * Picks the address being run from the major state, then looks up the line that stored it and
 * words the result for a status line.
 */
#include "source/RunLine.h"

#include "isa/MajorStates.h"
#include "words/OctalText.h"

namespace torvex::source {

int WordBeingRun(const Processor& processor) {
    // Outside fetch, a negative state in the last step still makes PC the answer.
    if (processor.MajorState != kFetch && processor.LastStep().state >= 0)
        return processor.LastStep().address;
    return processor.PC.GetValue();
}

RunLine LineBeingRun(const Processor& processor, const LineMap& lines) {
    RunLine run;
    run.address = WordBeingRun(processor);
    run.line = lines.LineOf(run.address, processor.memory);
    const std::string word = OctalText(run.address);
    if (run.line == 0)
        run.status = "No line of this source stored the word at " + word;
    else
        run.status = "Line " + std::to_string(run.line) + ": word " + word;
    return run;
}

}  // namespace torvex::source
