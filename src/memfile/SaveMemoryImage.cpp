#include "memfile/SaveMemoryImage.h"

#include <sys/stat.h>

#include <cerrno>

#include "memfile/AtomicWrite.h"
#include "memfile/FilePath.h"
#include "memfile/MemoryImage.h"
#include "memfile/ReadWhole.h"

namespace torvex::memfile {

namespace {

WriteResult KeepSource(const std::string& path, FileOutput& output) {
    const ResolvedPath resolved = FollowLinks(path);
    if (!resolved.result.ok)
        return resolved.result;
    struct stat st {};
    if (::stat(resolved.path.c_str(), &st) != 0)
        return errno == ENOENT ? WriteResult{} : Failure(errno);
    // An empty file holds nothing to lose; anything but a regular file is not replaced.
    if (!S_ISREG(st.st_mode) || st.st_size == 0)
        return {};
    const FileContent old = ReadWhole(resolved.path);
    if (!old.result.ok)
        return old.result;
    if (IsMemoryImage(old.bytes))
        return {};
    return WriteFileAtomically(resolved.path + "~", old.bytes, output, st.st_mode & 07777);
}

}  // namespace

WriteResult SaveMemoryImage(const std::string& path, const Memory& memory, Backup backup,
                            FileOutput& output) {
    if (backup == Backup::kKeepSource) {
        if (WriteResult kept = KeepSource(path, output); !kept.ok)
            return kept;
    }
    return WriteFileAtomically(path, MemoryImageText(memory), output);
}

}  // namespace torvex::memfile
