/*
 * Turns the size bound into one refusal, so a check made beforehand and one made while reading
 * give the user the same words.
 */
#include "fileio/SourceSize.h"

#include <cerrno>
#include <string>

namespace torvex::fileio {

static_assert(kMaxSourceSize % (std::size_t{1} << 20) == 0, "the bound is said in whole MiB");

Status TooLargeForSource() {
    return Status::Because(EFBIG, "The file is larger than " +
                                      std::to_string(kMaxSourceSize >> 20) +
                                      " MiB, too large for a source");
}

Status SizeRefusal(std::uint64_t size) {
    // Exactly kMaxSourceSize bytes still pass.
    return size > kMaxSourceSize ? TooLargeForSource() : Status{};
}

}  // namespace torvex::fileio
