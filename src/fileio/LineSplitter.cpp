#include "fileio/LineSplitter.h"

#include <algorithm>
#include <cstring>

namespace torvex::fileio {

namespace {

// The room for a line in progress that stays allocated between lines: every chunk ends
// inside some line, so ordinary lines reuse it; a longer line's room goes when it is done.
constexpr std::size_t kKept = 64 * 1024;

// The first ch in [from, end), or end.
const char* Find(const char* from, const char* end, char ch) {
    const void* found = std::memchr(from, ch, static_cast<std::size_t>(end - from));
    return found == nullptr ? end : static_cast<const char*>(found);
}

}  // namespace

LineSplitter::LineSplitter(const LineHandler& onLine)
    : onLine_([onLine](std::string_view line, TextBlock*) { onLine(line); }) {}

void LineSplitter::Hold(std::string_view bytes) {
    partial_.Append(bytes, kKept);
}

void LineSplitter::Deliver(std::string_view tail) {
    if (partial_.Size() == 0) {
        onLine_(tail, nullptr);  // the common case: the line lies whole in the chunk, no copy
        return;
    }
    Hold(tail);
    onLine_(partial_.View(), &partial_);
    partial_.Clear();
    if (partial_.Capacity() > kKept)
        partial_ = TextBlock();
}

void LineSplitter::Feed(std::string_view chunk) {
    if (chunk.empty())
        return;
    const char* at = chunk.data();
    const char* const end = at + chunk.size();
    if (afterCR_ && *at == '\n')
        ++at;
    afterCR_ = false;
    // The next CR and the next LF, each looked for again only once it is passed: in a file
    // of LF (or CR) ends alone, the other is looked for once a chunk.
    const char* cr = Find(at, end, '\r');
    const char* lf = Find(at, end, '\n');
    for (;;) {
        const char* const stop = std::min(cr, lf);
        if (stop == end)
            break;
        Deliver(std::string_view(at, static_cast<std::size_t>(stop - at)));
        at = stop + 1;
        if (stop == cr) {
            if (at == end)
                afterCR_ = true;
            else if (*at == '\n')
                ++at;
        }
        if (cr < at)
            cr = Find(at, end, '\r');
        if (lf < at)
            lf = Find(at, end, '\n');
    }
    Hold(std::string_view(at, static_cast<std::size_t>(end - at)));
}

void LineSplitter::Finish() {
    if (partial_.Size() != 0)
        Deliver({});
    afterCR_ = false;
}

void SplitSourceText(std::string_view content, const LineSplitter::LineHandler& onLine) {
    if (content.starts_with(kByteOrderMark))
        content.remove_prefix(kByteOrderMark.size());
    LineSplitter splitter(onLine);
    splitter.Feed(content);
    splitter.Finish();
}

}  // namespace torvex::fileio
