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

    // Where the cutting of one chunk stands. The reader keeps it as a local of its own, apart
    // from the splitter, whose block a line's handler may be given: nothing the handler is
    // given reaches it, so it stays in registers across the handler's calls.
    struct Cut {
        const char* chunk = nullptr;
        std::size_t size = 0;
        std::size_t at = 0;      // where the line in progress starts
        std::size_t block = 0;   // the 64 bytes whose line ends are in ends
        std::uint64_t ends = 0;  // their bits not yet taken
        bool held = false;       // partial_ holds the start of the next line, or the last one
    };

    // The same lines taken one at a time by a reader that handles them in its own loop, with
    // no call through a handler: Start(chunk), then Next until it is false, for each chunk;
    // Last at the end of the stream. A line and its block are as the handler is given them,
    // and stay good until the next call.
    Cut Start(std::string_view chunk);
    bool Next(Cut& cut, std::string_view& line, TextBlock*& block);
    bool Last(std::string_view& line, TextBlock*& block);

private:
    // The line ends are found 64 bytes at a time, as one bit a byte: most lines are a few
    // dozen bytes, and a bit taken from a word costs less than a search started anew.
    static constexpr std::size_t kBlock = 64;
    // The CR and LF bits of the cut's bytes from `from` on, as many as are left up to 64.
    static std::uint64_t Ends(const Cut& cut, std::size_t from);
    // The next line ending in the cut, without its bytes from earlier chunks; false at the
    // chunk's end, whose bytes are then held.
    bool Take(Cut& cut, std::string_view& line);
    // Next, while partial_ holds a line's bytes (rare: once a chunk at most).
    bool NextHeld(Cut& cut, std::string_view& line, TextBlock*& block);
    void Hold(std::string_view bytes);
    void Reuse();  // after a line gathered in partial_ has been handed over

    BlockLineHandler onLine_;
    // The bytes of the line in progress from earlier chunks: the one copy of a line that
    // spans chunks, never needing room for two copies of itself; given back (or given away)
    // after a long line.
    TextBlock partial_;
    bool handedPartial_ = false;  // the last line handed over was partial_
    bool afterCR_ = false;        // the previous chunk ended with a CR: an LF first belongs to it
};

inline bool LineSplitter::Next(Cut& cut, std::string_view& line, TextBlock*& block) {
    if (cut.held)
        return NextHeld(cut, line, block);
    block = nullptr;
    return Take(cut, line);
}

inline bool LineSplitter::Take(Cut& cut, std::string_view& line) {
    std::size_t stop = 0;
    do {
        while (cut.ends == 0) {
            cut.block += kBlock;
            if (cut.block >= cut.size) {
                Hold(std::string_view(cut.chunk + cut.at, cut.size - cut.at));
                cut.at = cut.size;
                return false;
            }
            cut.ends = Ends(cut, cut.block);
        }
        stop = cut.block + static_cast<std::size_t>(std::countr_zero(cut.ends));
        cut.ends &= cut.ends - 1;
    } while (stop < cut.at);  // the LF of a CR LF, passed already
    const std::size_t from = cut.at;
    cut.at = stop + 1;
    if (cut.chunk[stop] == '\r') {
        if (cut.at == cut.size)
            afterCR_ = true;
        else if (cut.chunk[cut.at] == '\n')
            ++cut.at;
    }
    line = std::string_view(cut.chunk + from, stop - from);
    return true;
}

// A whole source held in memory (a browser hands a file over whole), cut into lines as a
// source file is read: a byte-order mark at its very start skipped, a last line without a
// terminator delivered too.
void SplitSourceText(std::string_view content, const LineSplitter::LineHandler& onLine);

}  // namespace torvex::fileio
