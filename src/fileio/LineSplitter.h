// Cuts a byte stream, fed in chunks of any size, into lines ending at CR LF, a lone CR or a
// lone LF. Only the line in progress is kept, so memory is bounded by the longest line.
#pragma once

#include <cstddef>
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

    explicit LineSplitter(BlockLineHandler onLine) : onLine_(std::move(onLine)) {}
    explicit LineSplitter(const LineHandler& onLine);
    LineSplitter(const LineSplitter&) = delete;
    LineSplitter& operator=(const LineSplitter&) = delete;

    void Feed(std::string_view chunk);
    // The end of the stream: delivers a last line that has no terminator.
    void Finish();

private:
    void Deliver(std::string_view tail);
    void Hold(std::string_view bytes);

    BlockLineHandler onLine_;
    // The bytes of the line in progress from earlier chunks: the one copy of a line that
    // spans chunks, never needing room for two copies of itself; given back (or given away)
    // after a long line.
    TextBlock partial_;
    bool afterCR_ = false;  // the previous chunk ended with a CR: an LF first belongs to it
};

// A whole source held in memory (a browser hands a file over whole), cut into lines as a
// source file is read: a byte-order mark at its very start skipped, a last line without a
// terminator delivered too.
void SplitSourceText(std::string_view content, const LineSplitter::LineHandler& onLine);

}  // namespace torvex::fileio
