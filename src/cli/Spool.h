// Records held back until the end: in memory while they are few, then in an unnamed
// temporary file, so that holding the listing of a file far longer than memory costs disk
// space rather than memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "fileio/FileDescriptor.h"

namespace torvex::cli {

class Spool {
public:
    // Bytes held in memory before they go to the temporary file.
    static constexpr std::size_t kMemoryLimit = 4 * 1024 * 1024;

    bool Empty() const { return records_ == 0; }

    // Appends one record: a number for the caller's use and any bytes.
    void Add(std::uint64_t tag, std::string_view bytes);

    // Calls each(tag, bytes) for every record in the order added, then holds none. False when
    // writing or reading the temporary file failed; Error() says why. Where no temporary file
    // can be made at all, the records stay in memory.
    bool Drain(const std::function<void(std::uint64_t tag, std::string_view bytes)>& each);
    int Error() const { return error_; }

private:
    void Spill();

    std::string memory_;  // records not yet in the file, each a header and its bytes
    fileio::FileDescriptor file_;
    bool spilled_ = false;
    std::size_t records_ = 0;
    int error_ = 0;
};

}  // namespace torvex::cli
