#include "fileio/LineSplitter.h"

namespace torvex::fileio {

void LineSplitter::Deliver(std::string_view tail) {
    if (partial_.empty()) {
        onLine_(tail);  // the common case: the line lies whole in the chunk, no copy
        return;
    }
    partial_.append(tail);
    onLine_(partial_);
    partial_.clear();
}

void LineSplitter::Feed(std::string_view chunk) {
    if (chunk.empty())
        return;
    std::size_t start = 0;
    if (afterCR_ && chunk[0] == '\n')
        start = 1;
    afterCR_ = false;
    for (std::size_t i = start; i < chunk.size(); ++i) {
        const char ch = chunk[i];
        if (ch != '\r' && ch != '\n')
            continue;
        Deliver(chunk.substr(start, i - start));
        if (ch == '\r') {
            if (i + 1 == chunk.size())
                afterCR_ = true;
            else if (chunk[i + 1] == '\n')
                ++i;
        }
        start = i + 1;
    }
    partial_.append(chunk.substr(start));
}

void LineSplitter::Finish() {
    if (!partial_.empty())
        Deliver({});
    afterCR_ = false;
}

}  // namespace torvex::fileio
