#include "fileio/AtomicWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "fileio/FileDescriptor.h"
#include "fileio/FilePath.h"
#include "fileio/InPlaceWrite.h"

namespace torvex::fileio {

namespace {

// A new hidden file beside the target; removed again unless it has taken the target's place.
class TempFile {
public:
    explicit TempFile(const std::string& target) {
        // Cut long names so that the temporary name stays within the file system's limit.
        const std::string stem = DirectoryOf(target) + "/." + NameOf(target).substr(0, 200) + ".";
        auto seed = static_cast<unsigned long long>(
            std::chrono::steady_clock::now().time_since_epoch().count());
        seed ^= static_cast<unsigned long long>(::getpid()) << 32;
        for (int attempt = 0; attempt < 100; ++attempt) {
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            path_ = stem + std::to_string(seed >> 40) + ".tmp";
            // 0666 lets the umask decide a new file's permissions, as for any new file.
            file_ = FileDescriptor(
                ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
            if (file_.IsOpen() || errno != EEXIST)
                break;
        }
        made_ = file_.IsOpen();
        error_ = made_ ? 0 : errno;
    }
    ~TempFile() {
        file_.Close();
        if (made_ && !placed_)
            ::unlink(path_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int fd() const { return file_.Get(); }
    int OpenError() const { return error_; }
    // Closes the file, reporting what close found (a deferred write error on some systems).
    int Close() { return file_.Close(); }
    int PlaceAt(const std::string& target) {
        if (::rename(path_.c_str(), target.c_str()) != 0)
            return errno;
        placed_ = true;
        return 0;
    }

private:
    std::string path_;
    FileDescriptor file_;
    int error_ = 0;
    bool made_ = false;
    bool placed_ = false;
};

// Makes the rename itself durable; a folder that cannot be synced changes nothing written.
void SyncDirectory(const std::string& directory) {
    const FileDescriptor folder(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen())
        ::fsync(folder.Get());
}

int FillAndCheck(TempFile& temp, std::string_view content, FileOutput& output) {
    if (const int error = WriteAll(output, temp.fd(), content))
        return error;
    if (output.Sync(temp.fd()) != 0)
        return errno;
    struct stat written {};
    if (::fstat(temp.fd(), &written) != 0)
        return errno;
    if (written.st_size != static_cast<off_t>(content.size()))
        return EIO;
    return temp.Close();
}

}  // namespace

Status WriteFileAtomically(const std::string& path, std::string_view content, FileOutput& output,
                           std::optional<mode_t> mode) {
    const ResolvedPath resolved = FollowLinks(path);
    if (!resolved.status.ok())
        return resolved.status;
    const std::string& target = resolved.path;

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return Status::FromErrno(errno);
    if (exists && S_ISDIR(old.st_mode))
        return Status::FromErrno(EISDIR);
    if (exists && !S_ISREG(old.st_mode))
        return WriteInPlace(target, content, output);

    TempFile temp(target);
    if (temp.fd() < 0) {
        const int error = temp.OpenError();
        if ((error == EACCES || error == EPERM) && exists && ::access(target.c_str(), W_OK) == 0)
            return WriteInPlace(target, content, output);
        return Status::FromErrno(error);
    }
    if (exists && ::fchown(temp.fd(), old.st_uid, old.st_gid) != 0) {
        // Only root may give a file away; anyone else's copy stays their own.
    }
    if (mode || exists) {
        if (::fchmod(temp.fd(), mode ? *mode : old.st_mode & 07777) != 0)
            return Status::FromErrno(errno);
    }
    if (const int error = FillAndCheck(temp, content, output))
        return Status::FromErrno(error);
    if (const int error = temp.PlaceAt(target))
        return Status::FromErrno(error);
    SyncDirectory(DirectoryOf(target));
    return {};
}

}  // namespace torvex::fileio
