#include "fileio/ReplaceTarget.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "fileio/FileInput.h"
#include "fileio/FilePath.h"
#include "fileio/InPlaceWrite.h"

namespace torvex::fileio {

namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The file at name in folder is still the one we opened.
bool StillThere(int folder, const std::string& name, const struct stat& file) {
    struct stat there {};
    return ::fstatat(folder, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
           SameFile(there, file);
}

Status Moved() {
    return Status::Because(EAGAIN, "The file was moved or replaced while it was being saved");
}

std::string ProcName(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

// The name the kernel reports for an open file or, where /proc is not there, the path with its
// links resolved by the C library; the caller checks that the name leads to the file.
ResolvedPath NameOfOpenFile(int fd, const std::string& path) {
    if (ResolvedPath name = ReadLink(ProcName(fd));
        name.status.ok() && !name.path.empty() && name.path.front() == '/')
        return name;
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                               &std::free);
    if (!resolved)
        return {Status::FromErrno(errno), {}};
    return {{}, resolved.get()};
}

// Tries make(name) with fresh hidden names beside target until one is free. Returns 0 with
// the name used in chosen, or the errno value of the failure.
template <typename Make>
int WithTempName(const std::string& target, std::string& chosen, Make make) {
    // Cut long names so that the temporary name stays within the file system's limit.
    const std::string stem = "." + target.substr(0, 200) + ".";
    auto seed = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    seed ^= static_cast<unsigned long long>(::getpid()) << 32;
    for (int attempt = 0; attempt < 100; ++attempt) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        chosen = stem + std::to_string(seed >> 40) + ".tmp";
        if (make(chosen))
            return 0;
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

// A file being made in the folder, to take the name target once complete. It is unnamed
// (O_TMPFILE) where the system allows, so that a killed save leaves nothing; elsewhere it has
// a hidden temporary name, removed again unless it takes the target's place.
class NewFile {
public:
    NewFile(int folder, const std::string& target) : folder_(folder), target_(target) {
        // 0666 lets the umask decide a new file's permissions, as for any new file.
        file_ = FileDescriptor(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
        // An unnamed file is given its name through /proc.
        if (file_.IsOpen() && ::access(ProcName(file_.Get()).c_str(), F_OK) == 0) {
            unnamed_ = true;
            return;
        }
        file_.Close();
        error_ = WithTempName(target, temp_, [&](const std::string& name) {
            file_ = FileDescriptor(
                ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
            return file_.IsOpen();
        });
        named_ = file_.IsOpen();
    }
    ~NewFile() {
        file_.Close();
        if (named_ && !placed_)
            ::unlinkat(folder_, temp_.c_str(), 0);
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    bool IsOpen() const { return file_.IsOpen(); }
    int fd() const { return file_.Get(); }
    int OpenError() const { return error_; }

    // The content is all there: syncs and checks it, and closes a named file, reporting what
    // close found (a deferred write error on some systems). An unnamed file stays open until
    // it is named, since closing it would free it.
    int Complete(off_t size, FileOutput& output) {
        if (output.Sync(fd()) != 0)
            return errno;
        struct stat written {};
        if (::fstat(fd(), &written) != 0)
            return errno;
        if (written.st_size != size)
            return EIO;
        return unnamed_ ? 0 : file_.Close();
    }

    // Gives the complete file the target's name. A file there (replace) is replaced by a
    // rename, which never follows a link at that name.
    int Place(bool replace) {
        if (unnamed_) {
            const std::string proc = ProcName(file_.Get());
            const auto link = [&](const std::string& name) {
                return ::linkat(AT_FDCWD, proc.c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) ==
                       0;
            };
            if (!replace) {
                if (link(target_)) {
                    placed_ = true;
                    return 0;
                }
                if (errno != EEXIST)
                    return errno;
            }
            // A link never replaces a name, so the file gets a name of its own first.
            if (const int error = WithTempName(target_, temp_, link))
                return error;
            named_ = true;
        }
        if (::renameat(folder_, temp_.c_str(), folder_, target_.c_str()) != 0)
            return errno;
        placed_ = true;
        return 0;
    }

private:
    int folder_;
    std::string target_;
    FileDescriptor file_;
    std::string temp_;
    int error_ = 0;
    bool unnamed_ = false;
    bool named_ = false;
    bool placed_ = false;
};

// Gives a new file the old one's owner and group, and tells whether it could. Only root may
// give a file away, and only to a group of the saver's may anyone else give it.
bool KeepsOwner(int fd, const struct stat& old) {
    return ::fchown(fd, old.st_uid, old.st_gid) == 0;
}

// Gives a copy the old file's owner and group as far as allowed, and its permissions.
int TakeOver(int fd, const struct stat& old) {
    if (!KeepsOwner(fd, old) && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // The copy stays the saver's, in the saver's group.
    }
    return ::fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
}

// What failed, on which file, with the system's reason; for a name the folder cannot hold (a
// source whose name is as long as names may be, with "~" added), what to do instead.
Status NotKept(const std::string& backup, const Status& why) {
    const std::string reason =
        why.Errno() == ENAMETOOLONG
            ? "its name would be too long; use Save As to save under a shorter name"
            : why.Text();
    return Status::Because(why.Errno(), "cannot keep the backup " + backup + ": " + reason);
}

int CopyBytes(int from, int to, FileOutput& output, off_t& copied) {
    constexpr std::size_t kChunk = 64 * 1024;
    const auto buffer = std::make_unique<char[]>(kChunk);
    for (;;) {
        const ssize_t got = ReadSome(from, buffer.get(), kChunk);
        if (got < 0)
            return errno;
        if (got == 0)
            return 0;
        if (const int error =
                WriteAll(output, to, std::string_view(buffer.get(), static_cast<size_t>(got))))
            return error;
        copied += got;
    }
}

// Links are refused by the file system or by the kernel's rules, not for want of room.
bool LinksRefused(int error) {
    return error == EPERM || error == EMLINK || error == EOPNOTSUPP;
}

}  // namespace

ReplaceTarget::ReplaceTarget(const std::string& path) : path_(path) {
    constexpr int kFolder = O_PATH | O_DIRECTORY | O_CLOEXEC;
    file_ = FileDescriptor(::open(path.c_str(), O_PATH | O_CLOEXEC));
    if (!file_.IsOpen()) {
        struct stat link {};
        if (errno != ENOENT) {
            status_ = Status::FromErrno(errno);
            return;
        }
        if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
            // Nothing there: the new file goes into the folder the path names.
            folder_ = FileDescriptor(::open(DirectoryOf(path).c_str(), kFolder));
            if (!folder_.IsOpen())
                status_ = Status::FromErrno(errno);
            name_ = NameOf(path);
            return;
        }
        // A dangling link: the kernel makes the file it names, under its own rules.
        file_ = FileDescriptor(
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666));
        if (!file_.IsOpen()) {
            status_ = Status::FromErrno(errno);
            return;
        }
        created_ = true;
    }
    if (::fstat(file_.Get(), &old_) != 0) {
        status_ = Status::FromErrno(errno);
        return;
    }
    if (S_ISDIR(old_.st_mode)) {
        status_ = Status::FromErrno(EISDIR);
        return;
    }
    if (!S_ISREG(old_.st_mode)) {
        special_ = true;
        return;
    }
    const ResolvedPath name = NameOfOpenFile(file_.Get(), path);
    if (!name.status.ok()) {
        status_ = name.status;
        return;
    }
    folder_ = FileDescriptor(::open(DirectoryOf(name.path).c_str(), kFolder));
    if (!folder_.IsOpen()) {
        status_ = Status::FromErrno(errno);
        return;
    }
    name_ = NameOf(name.path);
    exists_ = true;
    // A file the user may not write is not replaced either, as a write in place would fail.
    writer_ = Reopen(O_RDWR, status_);
    if (!writer_.IsOpen() && status_.Errno() == EACCES) {
        status_ = {};  // a write-only file: written without the old bytes to put back
        writer_ = Reopen(O_WRONLY, status_);
    }
}

ReplaceTarget::~ReplaceTarget() {
    if (!created_ || replaced_ || !folder_.IsOpen())
        return;
    struct stat now {};
    if (::fstat(file_.Get(), &now) == 0 && now.st_size == 0 &&
        StillThere(folder_.Get(), name_, now))
        ::unlinkat(folder_.Get(), name_.c_str(), 0);
}

FileDescriptor ReplaceTarget::Reopen(int flags, Status& why) const {
    FileDescriptor file(::openat(folder_.Get(), name_.c_str(),
                                 flags | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat now {};
    if (!file.IsOpen())
        why = Status::FromErrno(errno);
    else if (::fstat(file.Get(), &now) != 0 || !SameFile(now, old_))
        why = Moved();
    else
        ::fcntl(file.Get(), F_SETFL, ::fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK);
    return why.ok() ? std::move(file) : FileDescriptor();
}

void ReplaceTarget::SyncFolder() const {
    // Makes the rename itself durable; a folder that cannot be synced changes nothing written.
    const FileDescriptor folder(::openat(folder_.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen())
        ::fsync(folder.Get());
}

Status ReplaceTarget::ReadStart(std::size_t limit, std::string& bytes) const {
    bytes.clear();
    if (!status_.ok() || !exists_)
        return status_;
    Status why;
    const FileDescriptor file = Reopen(O_RDONLY, why);
    if (!file.IsOpen())
        return why;
    const int error = ReadAll(file.Get(), bytes, limit);
    return error == 0 ? Status{} : Status::FromErrno(error);
}

Status ReplaceTarget::KeepAs(const std::string& backup, FileOutput& output, bool secondName) {
    const int folder = folder_.Get();
    if (secondName) {
        if (StillThere(folder, backup, old_))
            return {};  // that is its second name already
        // A second name for the old file itself, made under a temporary name and then renamed.
        std::string linked;
        const int error = WithTempName(name_, linked, [&](const std::string& temp) {
            return ::linkat(folder, name_.c_str(), folder, temp.c_str(), 0) == 0;
        });
        if (error == 0) {
            if (!StillThere(folder, linked, old_)) {
                ::unlinkat(folder, linked.c_str(), 0);
                return Moved();
            }
            if (::renameat(folder, linked.c_str(), folder, backup.c_str()) != 0) {
                const int refused = errno;
                ::unlinkat(folder, linked.c_str(), 0);
                return Status::FromErrno(refused);
            }
            SyncFolder();
            return {};
        }
        if (!LinksRefused(error))
            return Status::FromErrno(error);
    }

    // No links here, or no use for one: a copy, read and written a chunk at a time.
    Status why;
    const FileDescriptor source = Reopen(O_RDONLY, why);
    if (!source.IsOpen())
        return why;
    NewFile copy(folder, backup);
    if (!copy.IsOpen())
        return Status::FromErrno(copy.OpenError());
    off_t copied = 0;
    int failed = TakeOver(copy.fd(), old_);
    if (failed == 0)
        failed = CopyBytes(source.Get(), copy.fd(), output, copied);
    if (failed == 0)
        failed = copy.Complete(copied, output);
    if (failed == 0)
        failed = copy.Place(true);
    if (failed != 0)
        return Status::FromErrno(failed);
    SyncFolder();
    return {};
}

Status ReplaceTarget::WriteOver(std::string_view content, FileOutput& output,
                                const std::string* backup) {
    // Written in place, the old file itself changes: only a copy keeps it.
    if (backup != nullptr) {
        if (Status kept = KeepAs(*backup, output, false); !kept.ok())
            return NotKept(*backup, kept);
    }
    Status written = WriteOpenFile(writer_.Get(), content, output);
    if (const int closed = writer_.Close(); closed != 0 && written.ok())
        written = Status::FromErrno(closed);
    replaced_ = written.ok();
    return written;
}

Status ReplaceTarget::Replace(std::string_view content, FileOutput& output,
                              std::string_view keepSuffix) {
    if (!status_.ok())
        return status_;
    if (special_) {
        Status written = WriteInPlace(path_, content, output);
        if (written.Errno() == ENXIO && S_ISFIFO(old_.st_mode))
            written = Status::Because(ENXIO, "cannot write to the pipe " + NameOf(path_) +
                                                 ", which nothing reads: " + written.Text());
        return written;
    }
    const bool keep = exists_ && !keepSuffix.empty();
    const std::string backup = name_ + std::string(keepSuffix);

    NewFile file(folder_.Get(), name_);
    if (!file.IsOpen()) {
        const int error = file.OpenError();
        // Only the folder refuses: the file itself is writable, so it is written in place.
        if ((error == EACCES || error == EPERM) && writer_.IsOpen())
            return WriteOver(content, output, keep ? &backup : nullptr);
        return Status::FromErrno(error);
    }
    // A new file that cannot be the old one's owner's, in its group, would take a shared file
    // from its owner (a teammate's, in a group-writable folder): the old file is written in
    // place instead, keeping owner, group, permissions and every other name of it.
    if (exists_ && !KeepsOwner(file.fd(), old_))
        return WriteOver(content, output, keep ? &backup : nullptr);
    int error = exists_ && ::fchmod(file.fd(), old_.st_mode & 07777) != 0 ? errno : 0;
    if (error == 0)
        error = WriteAll(output, file.fd(), content);
    if (error == 0)
        error = file.Complete(static_cast<off_t>(content.size()), output);
    if (error != 0)
        return Status::FromErrno(error);
    if (keep) {
        if (Status kept = KeepAs(backup, output, true); !kept.ok())
            return NotKept(backup, kept);
    }
    if (const int placed = file.Place(exists_); placed != 0)
        return Status::FromErrno(placed);
    replaced_ = true;
    SyncFolder();
    return {};
}

}  // namespace torvex::fileio
