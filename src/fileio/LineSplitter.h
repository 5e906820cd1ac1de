// Cuts a byte stream, fed in chunks of any size, into lines ending at CR LF, a lone CR or a
// lone LF. Only the line in progress is kept, so memory is bounded by the longest line.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace torvex::fileio {

class LineSplitter {
public:
    using LineHandler = std::function<void(std::string_view line)>;

    explicit LineSplitter(LineHandler onLine) : onLine_(std::move(onLine)) {}

    void Feed(std::string_view chunk);
    // The end of the stream: delivers a last line that has no terminator.
    void Finish();

private:
    void Deliver(std::string_view tail);

    LineHandler onLine_;
    std::string partial_;   // the bytes of the line in progress from earlier chunks
    bool afterCR_ = false;  // the previous chunk ended with a CR: an LF first belongs to it
};

}  // namespace torvex::fileio
