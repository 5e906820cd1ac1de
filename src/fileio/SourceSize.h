// How large a source may be, where there is a file system and where there is none (a browser
// tells a file's size before its bytes are read).
#pragma once

#include <cstddef>
#include <cstdint>

#include "fileio/Status.h"

namespace torvex::fileio {

// The most a source may hold, far above any real program (the memory has 256 words). A
// larger file, or a stream that goes on beyond it, is refused, so no input can exhaust memory:
// the one line in progress is the most that is ever held, and it lies within this bound.
constexpr std::size_t kMaxSourceSize = std::size_t{256} * 1024 * 1024;

// The refusal of a source larger than the bound.
Status TooLargeForSource();
// A source of size bytes, before any of it is read: the refusal, or success.
Status SizeRefusal(std::uint64_t size);

}  // namespace torvex::fileio
