#include "fileio/InPlaceWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <utility>

#include "fileio/FileDescriptor.h"
#include "fileio/ReadWhole.h"

namespace torvex::fileio {

namespace {

void PutBack(int fd, const std::string& old) {
    std::size_t done = 0;
    while (done < old.size()) {
        const ssize_t n =
            ::pwrite(fd, old.data() + done, old.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
    if (::ftruncate(fd, static_cast<off_t>(old.size())) == 0)
        ::fsync(fd);
}

}  // namespace

Status WriteInPlace(const std::string& path, std::string_view content, FileOutput& output) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return Status::FromErrno(errno);
    const bool regular = S_ISREG(st.st_mode);
    // A pipe with no reader fails at once instead of blocking the window.
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CLOEXEC | (regular ? 0 : O_NONBLOCK)));
    if (!file.IsOpen())
        return Status::FromErrno(errno);
    const int fd = file.Get();
    if (!regular)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // A write-only file cannot be read back beforehand; it is written all the same.
    std::optional<std::string> old;
    if (regular) {
        if (FileContent was = ReadWhole(path); was.status.ok())
            old = std::move(was.bytes);
    }

    int error = WriteAll(output, fd, content);
    if (error == 0 && regular && ::ftruncate(fd, static_cast<off_t>(content.size())) != 0)
        error = errno;
    if (error == 0 && regular && output.Sync(fd) != 0)
        error = errno;
    if (error != 0 && old)
        PutBack(fd, *old);
    if (const int closed = file.Close(); closed != 0 && error == 0)
        error = closed;
    return error == 0 ? Status{} : Status::FromErrno(error);
}

}  // namespace torvex::fileio
