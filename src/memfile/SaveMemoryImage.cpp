#include "memfile/SaveMemoryImage.h"

#include <sys/stat.h>

#include <cerrno>

#include "fileio/AtomicWrite.h"
#include "fileio/FilePath.h"
#include "fileio/ReadWhole.h"
#include "memfile/MemoryImage.h"

namespace torvex::memfile {

namespace {

using fileio::Status;

Status KeepSource(const std::string& path, fileio::FileOutput& output) {
    const fileio::ResolvedPath resolved = fileio::FollowLinks(path);
    if (!resolved.status.ok())
        return resolved.status;
    struct stat st {};
    if (::stat(resolved.path.c_str(), &st) != 0)
        return errno == ENOENT ? Status{} : Status::FromErrno(errno);
    // An empty file holds nothing to lose; anything but a regular file is not replaced.
    if (!S_ISREG(st.st_mode) || st.st_size == 0)
        return {};
    const fileio::FileContent old = fileio::ReadWhole(resolved.path);
    if (!old.status.ok())
        return old.status;
    if (IsMemoryImage(old.bytes))
        return {};
    return fileio::WriteFileAtomically(resolved.path + "~", old.bytes, output, st.st_mode & 07777);
}

}  // namespace

Status SaveMemoryImage(const std::string& path, const Memory& memory, Backup backup,
                       fileio::FileOutput& output) {
    if (backup == Backup::kKeepSource) {
        if (Status kept = KeepSource(path, output); !kept.ok())
            return kept;
    }
    return fileio::WriteFileAtomically(path, MemoryImageText(memory), output);
}

}  // namespace torvex::memfile
