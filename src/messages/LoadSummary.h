// What one load stored, in a line: "sum.asm: 6 words at 000-005, no complaints, 2 warnings".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace torvex {

struct LoadCounts {
    std::string_view file;    // its name without the folder
    int first = 0;            // the location counter when the load began
    std::uint64_t words = 0;  // stored, each store counted: past 377 every word went into 377
    std::uint64_t complaints = 0;
    std::uint64_t warnings = 0;
};

// A load that stored words from anywhere but 000 also says how to load it at 000.
std::string LoadSummary(const LoadCounts& load);

}  // namespace torvex
