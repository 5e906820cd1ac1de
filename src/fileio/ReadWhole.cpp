/*
 * Reads in chunks of up to 64 KiB until read returns 0, so the size need not be known beforehand.
 */
#include "fileio/ReadWhole.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "fileio/FileDescriptor.h"

namespace torvex::fileio {

FileContent ReadWhole(const std::string& path) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen())
        return {Status::FromErrno(errno), {}};
    FileContent content;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got == 0)
            break;
        // A signal interrupted the read before any byte arrived, so repeating it loses nothing.
        if (got < 0 && errno == EINTR)
            continue;
        // Drops the chunks already gathered, so a failure never passes for a shorter file.
        if (got < 0)
            return {Status::FromErrno(errno), {}};
        content.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return content;
}

}  // namespace torvex::fileio
