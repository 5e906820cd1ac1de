// Cuts a byte stream, fed in chunks of any size, into lines ending at CR LF, a lone CR or a
// lone LF. Only the line in progress is kept, so memory is bounded by the longest line.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "words/TextBlock.h"

namespace torvex::fileio {

// The UTF-8 byte-order mark some editors write at the start of a file. It tells nothing about
// a source, whose every byte is one character, so there it is dropped; anywhere else the same
// bytes are characters like any other.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class LineSplitter {
public:
    using LineHandler = std::function<void(std::string_view line)>;
    // Also given the block that holds the line when the line spanned chunks (else null). The
    // handler may move the block out to keep the line's bytes without copying them; the
    // splitter then gathers the next such line in a new block.
    using BlockLineHandler = std::function<void(std::string_view line, TextBlock* block)>;

    // Without a handler: the lines are taken with Start and Next.
    LineSplitter() = default;
    explicit LineSplitter(BlockLineHandler onLine) : onLine_(std::move(onLine)) {}
    explicit LineSplitter(const LineHandler& onLine);
    LineSplitter(const LineSplitter&) = delete;
    LineSplitter& operator=(const LineSplitter&) = delete;

    // Hands every line the chunk ends to the handler.
    void Feed(std::string_view chunk);
    // The end of the stream: delivers a last line that has no terminator.
    void Finish();

    // The same lines taken one at a time by a reader that handles them in its own loop, with
    // no call through a handler: Start(chunk), then Next until it is false, for each chunk;
    // Last at the end of the stream. A line and its block are as the handler is given them,
    // and stay good until the next call.
    void Start(std::string_view chunk);
    bool Next(std::string_view& line, TextBlock*& block);
    bool Last(std::string_view& line, TextBlock*& block);

private:
    // The line ends are found 64 bytes at a time, as one bit a byte: most lines are a few
    // dozen bytes, and a bit taken from a word costs less than a search started anew.
    static constexpr std::size_t kBlock = 64;
    // The CR and LF bits of the chunk's bytes from `from` on, as many as are left up to 64.
    std::uint64_t Ends(std::size_t from) const;
    void Hold(std::string_view bytes);
    void Reuse();  // after a line gathered in partial_ has been handed over

    BlockLineHandler onLine_;
    // The bytes of the line in progress from earlier chunks: the one copy of a line that
    // spans chunks, never needing room for two copies of itself; given back (or given away)
    // after a long line.
    TextBlock partial_;
    bool handedPartial_ = false;  // the last line handed over was partial_
    bool afterCR_ = false;        // the previous chunk ended with a CR: an LF first belongs to it
    // The chunk being cut: its line in progress starts at at_, and ends_ holds the bits of
    // the line ends not yet taken among the 64 bytes from block_.
    const char* chunk_ = nullptr;
    std::size_t size_ = 0;
    std::size_t at_ = 0;
    std::size_t block_ = 0;
    std::uint64_t ends_ = 0;
};

inline bool LineSplitter::Next(std::string_view& line, TextBlock*& block) {
    if (handedPartial_)
        Reuse();
    std::size_t stop = 0;
    do {
        while (ends_ == 0) {
            block_ += kBlock;
            if (block_ >= size_) {
                Hold(std::string_view(chunk_ + at_, size_ - at_));
                at_ = size_;
                return false;
            }
            ends_ = Ends(block_);
        }
        stop = block_ + static_cast<std::size_t>(std::countr_zero(ends_));
        ends_ &= ends_ - 1;
    } while (stop < at_);  // the LF of a CR LF, passed already
    const std::size_t from = at_;
    at_ = stop + 1;
    if (chunk_[stop] == '\r') {
        if (at_ == size_)
            afterCR_ = true;
        else if (chunk_[at_] == '\n')
            ++at_;
    }
    line = std::string_view(chunk_ + from, stop - from);
    block = nullptr;
    if (partial_.Size() != 0) {  // the line began in an earlier chunk
        Hold(line);
        line = partial_.View();
        block = &partial_;
        handedPartial_ = true;
    }
    return true;
}

// A whole source held in memory (a browser hands a file over whole), cut into lines as a
// source file is read: a byte-order mark at its very start skipped, a last line without a
// terminator delivered too.
void SplitSourceText(std::string_view content, const LineSplitter::LineHandler& onLine);

}  // namespace torvex::fileio
