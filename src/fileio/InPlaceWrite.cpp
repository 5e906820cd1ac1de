#include "fileio/InPlaceWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "fileio/FileDescriptor.h"
#include "fileio/FileInput.h"

namespace torvex::fileio {

namespace {

std::optional<std::string> ReadStart(int fd, std::size_t size) {
    std::string bytes;
    if (ReadAllAt(fd, bytes, size, 0) != 0)
        return std::nullopt;  // opened for writing only: written all the same, unguarded
    return bytes;
}

void PutBack(int fd, const std::string& old, off_t oldSize) {
    if (WriteAllAt(SystemFileOutput(), fd, old, 0) == 0 && ::ftruncate(fd, oldSize) == 0)
        ::fsync(fd);
}

}  // namespace

Status WriteOpenFile(int fd, std::string_view content, FileOutput& output) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return Status::FromErrno(errno);
    if (!S_ISREG(st.st_mode)) {
        const int error = WriteAll(output, fd, content);
        return error == 0 ? Status{} : Status::FromErrno(error);
    }

    const auto oldSize = static_cast<std::size_t>(st.st_size);
    const std::optional<std::string> old =
        ReadStart(fd, oldSize <= kRollbackSize ? oldSize : std::min(oldSize, content.size()));
    bool cut = false;  // the old tail beyond the content is gone
    int error = WriteAllAt(output, fd, content, 0);
    if (error == 0) {
        if (::ftruncate(fd, static_cast<off_t>(content.size())) != 0)
            error = errno;
        else
            cut = oldSize > content.size();
    }
    if (error == 0 && output.Sync(fd) != 0)
        error = errno;
    if (error != 0 && old && (!cut || old->size() == oldSize))
        PutBack(fd, *old, st.st_size);
    return error == 0 ? Status{} : Status::FromErrno(error);
}

Status WriteInPlace(const std::string& path, std::string_view content, FileOutput& output) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return Status::FromErrno(errno);
    const bool regular = S_ISREG(st.st_mode);
    // A pipe with no reader fails at once instead of blocking the window; a regular file is
    // opened for reading too where allowed, so that its old bytes can be put back.
    constexpr int kFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    FileDescriptor file(regular ? ::open(path.c_str(), O_RDWR | kFlags) : -1);
    if (!file.IsOpen())
        file = FileDescriptor(::open(path.c_str(), O_WRONLY | kFlags));
    if (!file.IsOpen())
        return Status::FromErrno(errno);
    const int fd = file.Get();
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    Status result = WriteOpenFile(fd, content, output);
    if (const int closed = file.Close(); closed != 0 && result.ok())
        result = Status::FromErrno(closed);
    return result;
}

}  // namespace torvex::fileio
