// Cuts a byte stream, fed in chunks of any size, into lines ending at CR LF, a lone CR or a
// lone LF. Only the line in progress is kept, so memory is bounded by the longest line.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace torvex::fileio {

// The UTF-8 byte-order mark some editors write at the start of a file. It tells nothing about
// a source, whose every byte is one character, so there it is dropped; anywhere else the same
// bytes are characters like any other.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Use: for each chunk, Feed(chunk), then Next until it is false; at the end of the stream,
// Last. A line is given without its terminator and stays good until the next call.
class LineSplitter {
public:
    // The next bytes of the stream; they must stay good until Next is false.
    void Feed(std::string_view chunk);
    // The next line the bytes fed so far complete; false when there is none, the rest of the
    // chunk then kept for the next.
    bool Next(std::string_view& line);
    // The end of the stream: the last line if it had no terminator; false if there was none.
    bool Last(std::string_view& line);

private:
    // The line handed over last was partial_: its room is cleared for the next.
    void ClearHanded();
    // Holds the rest of the chunk, which no line end closes, for the next.
    void HoldRest();
    // The index of the first ch in the chunk from `from` on, or the chunk's size.
    std::size_t Find(char ch, std::size_t from) const {
        const void* found = std::memchr(chunk_.data() + from, ch, chunk_.size() - from);
        return found == nullptr
                   ? chunk_.size()
                   : static_cast<std::size_t>(static_cast<const char*>(found) - chunk_.data());
    }

    std::string_view chunk_;
    std::size_t start_ = 0;        // of the line in progress in chunk_
    std::size_t cr_ = 0, lf_ = 0;  // the next CR and the next LF in chunk_, or its size
    std::string partial_;          // the bytes of the line in progress from earlier chunks
    bool handedPartial_ = false;   // the line handed over last was partial_
    bool afterCR_ = false;         // the previous chunk ended with a CR: an LF first belongs to it
};

// Inline: the reader's loop takes a line in each call, millions of them.
inline bool LineSplitter::Next(std::string_view& line) {
    if (handedPartial_)
        ClearHanded();
    if (cr_ == lf_) {  // neither is found: the rest waits for the next chunk
        HoldRest();
        return false;
    }
    const std::size_t stop = std::min(cr_, lf_);
    line = chunk_.substr(start_, stop - start_);
    start_ = stop + 1;
    if (stop == cr_) {
        if (start_ == chunk_.size())
            afterCR_ = true;
        else if (chunk_[start_] == '\n')
            ++start_;
        cr_ = Find('\r', start_);
    }
    if (lf_ < start_)
        lf_ = Find('\n', start_);
    if (!partial_.empty()) {
        partial_.append(line);
        line = partial_;
        handedPartial_ = true;
    }
    return true;
}

// A whole source held in memory (a browser hands a file over whole), cut into lines as a
// source file is read: a byte-order mark at its very start skipped, a last line without a
// terminator delivered too.
void SplitSourceText(std::string_view content,
                     const std::function<void(std::string_view line)>& onLine);

}  // namespace torvex::fileio
