// The lines a LineSplitter cuts from chunks fed one after another, for the tests and the
// fuzzer that check the chunks make no difference.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fileio/LineSplitter.h"

namespace torvex::test {

// The lines of the chunks fed one after another, the last one without a terminator too.
inline std::vector<std::string> SplitLines(const std::vector<std::string_view>& chunks) {
    std::vector<std::string> lines;
    fileio::LineSplitter splitter;
    std::string_view line;
    for (const std::string_view chunk : chunks) {
        splitter.Feed(chunk);
        while (splitter.Next(line))
            lines.emplace_back(line);
    }
    if (splitter.Last(line))
        lines.emplace_back(line);
    return lines;
}

}  // namespace torvex::test
