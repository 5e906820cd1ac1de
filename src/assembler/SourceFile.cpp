/*
 * Reads a file through system calls, one fixed-size chunk at a time, and feeds each chunk to a
 * LineSplitter built on the caller's callback. A failure before the first read leaves opened
 * false. One during reading leaves it true and sets readFailed, so the caller can tell the two
 * apart.
 */
#include "assembler/SourceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "assembler/LineSplitter.h"

namespace torvex {

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // A copy would close the same descriptor a second time, perhaps after the number had been
    // given to another file.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Takes errno by value and makes its text before the caller's FileDescriptor is destroyed, as the
// close there may change errno.
SourceReadResult Failure(int error) {
    return {false, false, std::strerror(error)};
}

}  // namespace

SourceReadResult ReadSourceLines(const std::string& path,
                                 const std::function<void(std::string_view line)>& onLine) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        return Failure(errno);
    // Opening a directory for reading succeeds here; reading it would not.
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return Failure(errno);
    if (S_ISDIR(status.st_mode))
        return Failure(EISDIR);

    SourceReadResult result;
    result.opened = true;
    LineSplitter splitter(onLine);
    const auto buffer = std::make_unique<char[]>(kSourceChunkSize);
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer.get(), kSourceChunkSize);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            // The line in progress is not known to be whole, so it is not delivered.
            result.readFailed = true;
            result.error = std::strerror(errno);
            return result;
        }
        if (got == 0)
            break;
        splitter.Feed(std::string_view(buffer.get(), static_cast<std::size_t>(got)));
    }
    // Reached only at end of file, when a last line without a terminator is known to be whole.
    splitter.Finish();
    return result;
}

}  // namespace torvex
