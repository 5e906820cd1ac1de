#include "fileio/LineSplitter.h"

#include <algorithm>
#include <cstring>

namespace torvex::fileio {

namespace {

// The room for a line in progress that stays allocated between lines: every chunk ends
// inside some line, so ordinary lines reuse it; a longer line's room goes when it is done.
constexpr std::size_t kKept = 64 * 1024;
}  // namespace

void LineSplitter::Feed(std::string_view chunk) {
    chunk_ = chunk;
    start_ = 0;
    cr_ = lf_ = 0;
    if (chunk.empty())
        return;  // an empty chunk changes nothing, not even a CR's wait for its LF
    if (afterCR_ && chunk[0] == '\n')
        start_ = 1;
    afterCR_ = false;
    // The next CR and the next LF are each looked for again only once passed: a file of LF
    // ends looks for a CR once a chunk.
    cr_ = Find('\r', start_);
    lf_ = Find('\n', start_);
}

bool LineSplitter::Last(std::string_view& line) {
    ClearHanded();
    afterCR_ = false;
    if (partial_.empty())
        return false;
    line = partial_;
    handedPartial_ = true;
    return true;
}

void LineSplitter::HoldRest() {
    partial_.append(chunk_.substr(start_));
    chunk_ = {};
    start_ = cr_ = lf_ = 0;
}

void LineSplitter::ClearHanded() {
    if (!handedPartial_)
        return;
    handedPartial_ = false;
    partial_.clear();
    if (partial_.capacity() > kKept)
        std::string().swap(partial_);
}

void SplitSourceText(std::string_view content,
                     const std::function<void(std::string_view line)>& onLine) {
    if (content.starts_with(kByteOrderMark))
        content.remove_prefix(kByteOrderMark.size());
    LineSplitter splitter;
    std::string_view line;
    splitter.Feed(content);
    while (splitter.Next(line))
        onLine(line);
    if (splitter.Last(line))
        onLine(line);
}

}  // namespace torvex::fileio
