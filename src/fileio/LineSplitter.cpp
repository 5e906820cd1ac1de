#include "fileio/LineSplitter.h"

#include <algorithm>
#include <cstring>

namespace torvex::fileio {

namespace {

// The room for a line in progress that stays allocated between lines: every chunk ends
// inside some line, so ordinary lines reuse it; a longer line's room goes when it is done.
constexpr std::size_t kKept = 64 * 1024;

// The index of the first ch in chunk from `from` on, or the chunk's size.
std::size_t Find(std::string_view chunk, char ch, std::size_t from) {
    const void* found = std::memchr(chunk.data() + from, ch, chunk.size() - from);
    return found == nullptr
               ? chunk.size()
               : static_cast<std::size_t>(static_cast<const char*>(found) - chunk.data());
}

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
    cr_ = Find(chunk_, '\r', start_);
    lf_ = Find(chunk_, '\n', start_);
}

bool LineSplitter::Next(std::string_view& line) {
    ClearHanded();
    if (cr_ == lf_) {  // neither is found: the rest waits for the next chunk
        partial_.append(chunk_.substr(start_));
        chunk_ = {};
        start_ = cr_ = lf_ = 0;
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
        cr_ = Find(chunk_, '\r', start_);
    }
    if (lf_ < start_)
        lf_ = Find(chunk_, '\n', start_);
    if (!partial_.empty()) {
        partial_.append(line);
        line = partial_;
        handedPartial_ = true;
    }
    return true;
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
