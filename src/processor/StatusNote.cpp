/*
 * Picks the status text by rank: a breakpoint stop first, then a summary that still applies, then
 * the last step's line.
 */
#include "processor/StatusNote.h"

#include <utility>

#include "processor/HistoryText.h"
#include "processor/MajorStep.h"

namespace torvex {

void StatusNote::ShowSummary(std::string summary, std::uint64_t stepNumber) {
    summary_ = std::move(summary);
    summaryStep_ = stepNumber;
    hasSummary_ = true;
}

void StatusNote::ClearSummary() {
    hasSummary_ = false;
}

std::string StatusNote::Text(const Processor& processor) const {
    if (processor.BreakpointStop() >= 0)
        return BreakpointNote(processor.BreakpointStop());
    const MajorStep& step = processor.LastStep();
    // A summary lapses without ClearSummary as soon as the step number differs from the one it was
    // given.
    if (hasSummary_ && step.number == summaryStep_)
        return summary_;
    return StepLine(step);
}

}  // namespace torvex
