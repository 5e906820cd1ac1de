// Cuts a byte stream, fed in chunks of any size, into lines ending at CR LF, a lone CR or a
// lone LF. Only the line in progress is kept, so memory is bounded by the longest line.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>

namespace torvex::fileio {

// The UTF-8 byte-order mark some editors write at the start of a file. It tells nothing about
// a source, whose every byte is one character, so there it is dropped; anywhere else the same
// bytes are characters like any other.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class LineSplitter {
public:
    using LineHandler = std::function<void(std::string_view line)>;

    explicit LineSplitter(LineHandler onLine) : onLine_(std::move(onLine)) {}
    ~LineSplitter();
    LineSplitter(const LineSplitter&) = delete;
    LineSplitter& operator=(const LineSplitter&) = delete;

    void Feed(std::string_view chunk);
    // The end of the stream: delivers a last line that has no terminator.
    void Finish();

private:
    void Deliver(std::string_view tail);
    void Hold(std::string_view bytes);

    LineHandler onLine_;
    // The bytes of the line in progress from earlier chunks: the one copy of a line that
    // spans chunks. Grown with realloc, which moves a large block's pages instead of copying
    // them, so a long line never needs room for two copies of itself; given back after a
    // long line.
    char* partial_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    bool afterCR_ = false;  // the previous chunk ended with a CR: an LF first belongs to it
};

// A whole source held in memory (a browser hands a file over whole), cut into lines as a
// source file is read: a byte-order mark at its very start skipped, a last line without a
// terminator delivered too.
void SplitSourceText(std::string_view content, const LineSplitter::LineHandler& onLine);

}  // namespace torvex::fileio
