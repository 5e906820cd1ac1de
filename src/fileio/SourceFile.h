// Reading an assembly source file line by line, as raw bytes (each byte one character).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "fileio/Status.h"

namespace torvex::fileio {

struct SourceRead {
    // false: nothing was read, and status says why.
    bool opened = false;
    // Not ok after opening: reading stopped part-way; the lines before were delivered.
    Status status;
};

// Calls onLine for every line of the file in one pass. A line ends at CR LF, a lone CR or a
// lone LF; a last line without a terminator is delivered like the others; an empty file
// delivers nothing. Memory use is bounded by the longest line, not by the file.
SourceRead ReadSourceLines(const std::string& path,
                           const std::function<void(std::string_view line)>& onLine);

}  // namespace torvex::fileio
