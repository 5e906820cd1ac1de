// Reading an assembly source file line by line, as raw bytes (each byte one character).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "fileio/LineSplitter.h"
#include "fileio/Status.h"

namespace torvex::fileio {

// The most a source may hold, far above any real program (the memory has 256 words). A
// larger file, or a stream that goes on beyond it, is refused, so no input can exhaust memory:
// the one line in progress is the most that is ever held, and it lies within this bound.
constexpr std::size_t kMaxSourceSize = std::size_t{256} * 1024 * 1024;

// How much ReadSourceLines asks the system for at a time.
constexpr std::size_t kSourceChunkSize = 64 * 1024;

enum class SourceKind {
    kAnyReadable,  // pipes and devices too, for a command line's process substitution
    kRegularFile,  // anything else is refused unopened, so a pipe with no writer never blocks
};

struct SourceRead {
    // false: nothing was read, and status says why.
    bool opened = false;
    // Not ok after opening: reading stopped part-way; the lines before were delivered.
    Status status;
};

// Calls onLine for every line of the file in one pass. A line ends at CR LF, a lone CR or a
// lone LF; a last line without a terminator is delivered like the others; an empty file
// delivers nothing. A UTF-8 byte-order mark as the file's first three bytes is skipped.
// Memory use is bounded by the longest line, not by the file.
SourceRead ReadSourceLines(const std::string& path,
                           const std::function<void(std::string_view line)>& onLine,
                           SourceKind kind = SourceKind::kAnyReadable);
// The same, with the block that holds a line longer than what is read at a time, which
// onLine may take over (LineSplitter::BlockLineHandler): a long line is then held only once.
SourceRead ReadSourceLines(const std::string& path, const LineSplitter::BlockLineHandler& onLine,
                           SourceKind kind = SourceKind::kAnyReadable);

}  // namespace torvex::fileio
