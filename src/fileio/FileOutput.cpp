/*
 * Sends output through virtual calls that default to the system's own, and loops until the content
 * is all written. WriteAll and WriteAllAt share one loop, which picks the call by the sign of the
 * offset and returns an error as a value.
 */
#include "fileio/FileOutput.h"

#include <unistd.h>

#include <cerrno>

namespace torvex::fileio {

ssize_t FileOutput::Write(int fd, const char* data, std::size_t size) {
    return ::write(fd, data, size);
}

ssize_t FileOutput::WriteAt(int fd, const char* data, std::size_t size, off_t offset) {
    return ::pwrite(fd, data, size, offset);
}

int FileOutput::Sync(int fd) {
    return ::fsync(fd);
}

FileOutput& SystemFileOutput() {
    // Created on the first call and shared by all callers, so the reference stays good until the
    // program exits.
    static FileOutput output;
    return output;
}

namespace {

// offset < 0: at the file offset, with write(2).
int WriteAllFrom(FileOutput& output, int fd, std::string_view content, off_t offset) {
    // Empty content makes no call at all and counts as success.
    while (!content.empty()) {
        const ssize_t written = offset < 0
                                    ? output.Write(fd, content.data(), content.size())
                                    : output.WriteAt(fd, content.data(), content.size(), offset);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return EIO;  // no progress and no reason: never loop on it
        // If 3 of 10 bytes went out at offset 100, the next call writes the remaining 7 at 103.
        content.remove_prefix(static_cast<std::size_t>(written));
        if (offset >= 0)
            offset += written;
    }
    return 0;
}

}  // namespace

int WriteAll(FileOutput& output, int fd, std::string_view content) {
    return WriteAllFrom(output, fd, content, -1);
}

// The offset must be 0 or more, since a negative one selects Write at the current file offset.
int WriteAllAt(FileOutput& output, int fd, std::string_view content, off_t offset) {
    return WriteAllFrom(output, fd, content, offset);
}

}  // namespace torvex::fileio
