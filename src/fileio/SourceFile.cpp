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
        return TooLargeForSource();
    return {};
}

}  // namespace

SourceRead SourceReader::Open(const std::string& path, SourceKind kind) {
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
    file_ = FileDescriptor(
        ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | (regularOnly ? O_NONBLOCK : 0)));
    if (!file_.IsOpen())
        return Failure(errno);
    if (::fstat(file_.Get(), &status) != 0)
        return Failure(errno);
    if (Status refused = Refusal(status, kind); !refused.ok())
        return {false, refused};
    return {true, {}};
}

bool SourceReader::Read(std::string_view& bytes, Status& status) {
    if (!started_) {
        started_ = true;
        // The first bytes are read on their own, however the system cuts its reads, to tell
        // a mark.
        if (const int error = ReadAll(file_.Get(), start_, kByteOrderMark.size())) {
            status = Status::FromErrno(error);
            return false;
        }
        total_ = start_.size();
        // Left unset: each read fills what it returns, and zeroing 64 KiB for a file of a
        // few hundred bytes cost more than reading it.
        buffer_ = std::make_unique_for_overwrite<char[]>(kSourceChunkSize);
        if (start_ != kByteOrderMark && !start_.empty()) {
            bytes = start_;
            return true;
        }
    }
    const ssize_t got = ReadSome(file_.Get(), buffer_.get(), kSourceChunkSize);
    if (got < 0) {
        status = Status::FromErrno(errno);
        return false;
    }
    if (got == 0)
        return false;
    // A file that grew, or a stream: whatever lies beyond the bound is never held.
    total_ += static_cast<std::size_t>(got);
    if (total_ > kMaxSourceSize) {
        status = TooLargeForSource();
        return false;
    }
    bytes = std::string_view(buffer_.get(), static_cast<std::size_t>(got));
    return true;
}

}  // namespace torvex::fileio
