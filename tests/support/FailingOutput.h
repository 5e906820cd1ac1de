// A file output that gives up part-way, as a full disk does: the first writeLimit bytes reach
// the file, every later write fails with errnum; Sync fails too when failSync is set.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <limits>

#include "fileio/FileOutput.h"

namespace torvex::test {

class FailingOutput final : public fileio::FileOutput {
public:
    std::size_t writeLimit = std::numeric_limits<std::size_t>::max();
    bool failSync = false;
    int errnum = ENOSPC;
    std::size_t written = 0;

    ssize_t Write(int fd, const char* data, std::size_t size) override {
        if (written >= writeLimit) {
            errno = errnum;
            return -1;
        }
        return Count(::write(fd, data, std::min(size, writeLimit - written)));
    }
    ssize_t WriteAt(int fd, const char* data, std::size_t size, off_t offset) override {
        if (written >= writeLimit) {
            errno = errnum;
            return -1;
        }
        return Count(::pwrite(fd, data, std::min(size, writeLimit - written), offset));
    }
    int Sync(int fd) override {
        if (failSync) {
            errno = errnum;
            return -1;
        }
        return ::fsync(fd);
    }

private:
    ssize_t Count(ssize_t n) {
        if (n > 0)
            written += static_cast<std::size_t>(n);
        return n;
    }
};

}  // namespace torvex::test
