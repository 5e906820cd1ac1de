// The note under the memory table: where a run stopped at a breakpoint, or the summary of an
// Open or a Save until the machine performs its next major state, or else what the last
// major state did.
#pragma once

#include <cstdint>
#include <string>

#include "processor/Processor.h"

namespace torvex {

class StatusNote {
public:
    // stepNumber is the number of the last major state performed before the load or save.
    void ShowSummary(std::string summary, std::uint64_t stepNumber);
    // The load has been stepped back over.
    void ClearSummary();

    std::string Text(const Processor& processor) const;

private:
    std::string summary_;
    std::uint64_t summaryStep_ = 0;
    bool hasSummary_ = false;
};

}  // namespace torvex
