/*
 * Wraps read and pread in loops that try again on EINTR. ReadAll and ReadAllAt share one loop,
 * which picks the system call by the sign of the offset.
 */
#include "fileio/FileInput.h"

#include <unistd.h>

#include <cerrno>

namespace torvex::fileio {

namespace {

// offset < 0: at the file offset, with read(2).
int ReadAllFrom(int fd, std::string& bytes, std::size_t limit, off_t offset) {
    // Room for the whole limit is allocated up front, however short the file is; the resize at the
    // end trims it.
    bytes.resize(limit);
    std::size_t done = 0;
    int error = 0;
    while (done < limit) {
        char* const into = bytes.data() + done;
        const ssize_t got =
            offset < 0 ? ::read(fd, into, limit - done)
                       : ::pread(fd, into, limit - done, offset + static_cast<off_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = errno;
            break;
        }
        if (got == 0)
            break;
        // With a limit of 10 and reads of 4, 4 and 0, done stops at 8 and bytes is cut to 8.
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return error;
}

}  // namespace

ssize_t ReadSome(int fd, char* data, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(fd, data, size);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

int ReadAll(int fd, std::string& bytes, std::size_t limit) {
    return ReadAllFrom(fd, bytes, limit, -1);
}

// The offset must not be negative: that would select read at the current file offset.
int ReadAllAt(int fd, std::string& bytes, std::size_t limit, off_t offset) {
    return ReadAllFrom(fd, bytes, limit, offset);
}

}  // namespace torvex::fileio
