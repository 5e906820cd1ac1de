/*
 * Reads a file to its end in 64 KB pieces, starting again when a signal interrupts a read.
 */
#include "memfile/ReadWhole.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace torvex::memfile {

FileContent ReadWhole(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {Failure(errno), {}};
    FileContent content;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // Drops the pieces already read, so a failure never comes with part of the file, and
            // takes errno before close can change it.
            content = {Failure(errno), {}};
            break;
        }
        content.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return content;
}

}  // namespace torvex::memfile
