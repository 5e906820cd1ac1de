#include "fileio/SourceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "fileio/FileDescriptor.h"
#include "fileio/LineSplitter.h"

namespace torvex::fileio {

namespace {

SourceRead Failure(int error) {
    return {false, Status::FromErrno(error)};
}

}  // namespace

SourceRead ReadSourceLines(const std::string& path,
                           const std::function<void(std::string_view line)>& onLine) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen())
        return Failure(errno);
    // Opening a directory for reading succeeds here; reading it would not.
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0)
        return Failure(errno);
    if (S_ISDIR(status.st_mode))
        return Failure(EISDIR);

    SourceRead result;
    result.opened = true;
    LineSplitter splitter(onLine);
    const auto buffer = std::make_unique<char[]>(kSourceChunkSize);
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer.get(), kSourceChunkSize);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            // The line in progress is not known to be whole, so it is not delivered.
            result.status = Status::FromErrno(errno);
            return result;
        }
        if (got == 0)
            break;
        splitter.Feed(std::string_view(buffer.get(), static_cast<std::size_t>(got)));
    }
    splitter.Finish();
    return result;
}

}  // namespace torvex::fileio
