#include "fileio/SourceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>
#include <string_view>

#include "fileio/FileDescriptor.h"
#include "fileio/FileInput.h"

namespace torvex::fileio {

namespace {

SourceRead Failure(int error) {
    return {false, Status::FromErrno(error)};
}

static_assert(kMaxSourceSize % (std::size_t{1} << 20) == 0, "the bound is said in whole MiB");

Status TooLarge() {
    return Status::Because(EFBIG, "The file is larger than " +
                                      std::to_string(kMaxSourceSize >> 20) +
                                      " MiB, too large for a source");
}

// What a file that is neither regular nor a directory is, for the user.
Status NotARegularFile(mode_t mode) {
    const char* kind = S_ISFIFO(mode)   ? "a named pipe (FIFO)"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "a special file";
    return Status::Because(EINVAL, std::string("Not a regular file: ") + kind);
}

// Why a file of this status is not read, or success.
Status Refusal(const struct stat& st, SourceKind kind) {
    if (S_ISDIR(st.st_mode))
        return Status::FromErrno(EISDIR);  // opening one for reading succeeds; reading would not
    if (kind == SourceKind::kRegularFile && !S_ISREG(st.st_mode))
        return NotARegularFile(st.st_mode);
    if (S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) > kMaxSourceSize)
        return TooLarge();
    return {};
}

}  // namespace

SourceRead ReadSourceLines(const std::string& path,
                           const std::function<void(std::string_view line)>& onLine,
                           SourceKind kind) {
    return ReadSourceLines(
        path, [&onLine](std::string_view line, TextBlock*) { onLine(line); }, kind);
}

SourceRead ReadSourceLines(const std::string& path, const LineSplitter::BlockLineHandler& onLine,
                           SourceKind kind) {
    struct stat status {};
    const bool regularOnly = kind == SourceKind::kRegularFile;
    // Looked at before it is opened: opening a pipe waits for a writer, and opening a device
    // can have effects of its own.
    if (regularOnly) {
        if (::stat(path.c_str(), &status) != 0)
            return Failure(errno);
        if (Status refused = Refusal(status, kind); !refused.ok())
            return {false, refused};
    }
    // Non-blocking, in case it was swapped for a pipe since; reads of a regular file ignore it.
    const FileDescriptor file(
        ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | (regularOnly ? O_NONBLOCK : 0)));
    if (!file.IsOpen())
        return Failure(errno);
    if (::fstat(file.Get(), &status) != 0)
        return Failure(errno);
    if (Status refused = Refusal(status, kind); !refused.ok())
        return {false, refused};

    SourceRead result;
    result.opened = true;
    LineSplitter splitter(onLine);
    // The first bytes are read on their own, however the system cuts its reads, to tell a mark.
    std::string start;
    if (const int error = ReadAll(file.Get(), start, kByteOrderMark.size())) {
        result.status = Status::FromErrno(error);
        return result;
    }
    if (start != kByteOrderMark)
        splitter.Feed(start);
    // Left unset: each read fills what it returns, and zeroing 64 KiB for a file of a few
    // hundred bytes cost more than reading it.
    const auto buffer = std::make_unique_for_overwrite<char[]>(kSourceChunkSize);
    std::size_t total = start.size();
    for (;;) {
        const ssize_t got = ReadSome(file.Get(), buffer.get(), kSourceChunkSize);
        if (got < 0) {
            // The line in progress is not known to be whole, so it is not delivered.
            result.status = Status::FromErrno(errno);
            return result;
        }
        if (got == 0)
            break;
        // A file that grew, or a stream: whatever lies beyond the bound is never held.
        total += static_cast<std::size_t>(got);
        if (total > kMaxSourceSize) {
            result.status = TooLarge();
            return result;
        }
        splitter.Feed(std::string_view(buffer.get(), static_cast<std::size_t>(got)));
    }
    splitter.Finish();
    return result;
}

}  // namespace torvex::fileio
