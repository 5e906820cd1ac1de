// Cuts a byte stream, fed in chunks of any size, into lines ending at CR LF, a lone CR or a
// lone LF. Only the line in progress is kept, so memory is bounded by the longest line.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>

namespace torvex::fileio {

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

}  // namespace torvex::fileio
