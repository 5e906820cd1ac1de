// Records held back until the end: in memory while they are few, then in an unnamed
// temporary file, so that holding the listing of a file far longer than memory costs disk
// space rather than memory. Where the temporary file cannot be made or written, the spool
// keeps what it holds and stops taking records, so that memory stays bounded all the same,
// and says why.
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

    // Nothing held; never again once records have been lost.
    bool Empty() const { return records_ == 0 && error_ == 0; }

    // Appends one record: a number for the caller's use and any bytes. Dropped once the
    // temporary file has failed.
    void Add(std::uint64_t tag, std::string_view bytes);

    // Records longer than this come back from the file in pieces (DrainPieces).
    static constexpr std::size_t kReadSize = 1024 * 1024;

    // Calls each(tag, bytes) for every record held, in the order added, then holds none.
    // False when records were lost: the temporary file could not be made, written or read.
    // Those added before the failure still come out; those after it are gone.
    bool Drain(const std::function<void(std::uint64_t tag, std::string_view bytes)>& each);

    // A record, or a piece of one longer than kReadSize, in order: such a record is never
    // held whole again (a line of hundreds of megabytes read back beside its name in the
    // symbol table would be held twice).
    struct Piece {
        std::uint64_t tag;
        std::string_view bytes;
        bool first;  // the record's first piece
        bool last;   // its last: a record of one piece is both
    };
    // As Drain, with long records in pieces.
    bool DrainPieces(const std::function<void(const Piece& piece)>& each);
    // The errno value of the failure, 0 while none.
    int Error() const { return error_; }
    // What failed and why: "write error on a temporary file: No space left on device".
    const std::string& ErrorText() const { return errorText_; }

private:
    void Spill();
    // Appends bytes to the file; false, and the spool failed, when they could not all go.
    bool WriteOut(std::string_view bytes);
    void Fail(int error, std::string what);

    std::string memory_;  // records not yet in the file, each a header and its bytes
    fileio::FileDescriptor file_;
    // The bytes of the writes that went into the file whole: what a failed write left after
    // them is never read.
    std::uint64_t fileSize_ = 0;
    bool spilled_ = false;
    std::size_t records_ = 0;
    int error_ = 0;
    std::string errorText_;
};

}  // namespace torvex::cli
