// Reading an assembly source file line by line, as raw bytes (each byte one character).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "fileio/FileDescriptor.h"
#include "fileio/LineSplitter.h"
#include "fileio/SourceSize.h"
#include "fileio/Status.h"

namespace torvex::fileio {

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

// The file itself, opened and read a chunk at a time for ReadSourceLines below.
class SourceReader {
public:
    SourceReader() = default;
    SourceReader(const SourceReader&) = delete;
    SourceReader& operator=(const SourceReader&) = delete;

    // opened false: nothing can be read, and status says why.
    SourceRead Open(const std::string& path, SourceKind kind);
    // The next bytes of the opened file, a byte-order mark at its start left out: false at
    // its end, and when reading failed or went beyond the bound (status then says why).
    bool Read(std::string_view& bytes, Status& status);
    // Whether the file began with a byte-order mark that Read left out.
    bool MarkLeftOut() const { return start_ == kByteOrderMark; }

private:
    FileDescriptor file_;
    bool started_ = false;
    std::string start_;  // the first bytes, read on their own to tell a mark
    std::unique_ptr<char[]> buffer_;
    std::size_t total_ = 0;
};

// Calls onLine(line) for every line of the file in one pass. A line ends at CR LF, a lone CR
// or a lone LF; a last line without a terminator is delivered like the others; an empty file
// delivers nothing. A UTF-8 byte-order mark as the file's first three bytes is skipped.
// Memory use is bounded by the longest line, not by the file. onLine is called directly, in
// the reading loop itself: it runs for every line of files of millions.
template <typename OnLine>
SourceRead ReadSourceLines(const std::string& path, OnLine&& onLine,
                           SourceKind kind = SourceKind::kAnyReadable) {
    SourceReader reader;
    SourceRead result = reader.Open(path, kind);
    if (!result.opened)
        return result;
    LineSplitter splitter;
    std::string_view line;
    for (std::string_view bytes; reader.Read(bytes, result.status);) {
        splitter.Feed(bytes);
        while (splitter.Next(line))
            onLine(line);
    }
    // After a failure the line in progress is not known to be whole, so it is not delivered.
    if (result.status.ok() && splitter.Last(line))
        onLine(line);
    return result;
}

}  // namespace torvex::fileio
