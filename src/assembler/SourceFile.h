// Reading an assembly source file line by line, as raw bytes (each byte one character).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace torvex {

struct SourceReadResult {
    bool opened = false;      // false: nothing was read; error says why
    bool readFailed = false;  // true: reading stopped part-way; the lines before were delivered
    std::string error;        // the system's reason, for either failure
};

// Calls onLine for every line of the file in one pass. A line ends at CR LF, a lone CR or a
// lone LF; a last line without a terminator is delivered like the others; an empty file
// delivers nothing. Memory use is bounded by the longest line, not by the file.
SourceReadResult ReadSourceLines(const std::string& path,
                                 const std::function<void(std::string_view line)>& onLine);

}  // namespace torvex
