#include "fileio/FileOutput.h"

#include <unistd.h>

#include <cerrno>

namespace torvex::fileio {

ssize_t FileOutput::Write(int fd, const char* data, std::size_t size) {
    return ::write(fd, data, size);
}

int FileOutput::Sync(int fd) {
    return ::fsync(fd);
}

FileOutput& SystemFileOutput() {
    static FileOutput output;
    return output;
}

int WriteAll(FileOutput& output, int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = output.Write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return EIO;  // no progress and no reason: never loop on it
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

}  // namespace torvex::fileio
