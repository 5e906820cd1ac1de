// The file a save replaces, found as the kernel finds it. The kernel itself follows the links
// in the path, so every rule it applies to following a link (fs.protected_symlinks among
// them) applies to us too; everything after works by descriptor in the folder it found, so a
// link planted there later is replaced, never followed.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "fileio/FileDescriptor.h"
#include "fileio/FileOutput.h"
#include "fileio/Status.h"

namespace torvex::fileio {

class ReplaceTarget {
public:
    // Follows links from path. A dangling link names the file to create. A regular file there
    // must be one the user may write, as it would be for a write in place.
    explicit ReplaceTarget(const std::string& path);
    ~ReplaceTarget();
    ReplaceTarget(const ReplaceTarget&) = delete;
    ReplaceTarget& operator=(const ReplaceTarget&) = delete;

    // Not ok: the target cannot be replaced, and why; nothing was touched.
    const Status& status() const { return status_; }
    // A regular file is there; Existing() is its status.
    bool Exists() const { return exists_; }
    const struct stat& Existing() const { return old_; }

    // The first bytes of the existing file, at most limit of them.
    Status ReadStart(std::size_t limit, std::string& bytes) const;

    // Writes content as the file: into a new file beside it that takes its place only once
    // complete and synced, with the old file's permissions, owner and group; a killed save
    // leaves nothing behind where the system makes unnamed files. A writable target is written
    // in place where the folder allows no new file, or where a new file could not keep the
    // old one's owner and group (a file of someone else's, or in a group the saver is not
    // in), so that a save never hands a file to another user; a device or pipe is written to,
    // never replaced.
    //
    // With a keepSuffix, an existing regular file is first kept under its own name followed
    // by keepSuffix, once the new content is complete, so that a failed write leaves no backup
    // behind. Whatever has that name is replaced (a link there is replaced, never followed).
    // The backup is a second name of the old file itself, so nothing is read; where the
    // folder refuses hard links, or the old file is written in place, it is a copy, with the
    // old file's permissions (and, as far as allowed, its owner and group), that takes the
    // name only once complete. Failing to make it fails the save, and the reason names it:
    // "cannot keep the backup prog.asm~: Is a directory".
    Status Replace(std::string_view content, FileOutput& output, std::string_view keepSuffix = {});

private:
    // The file at name_ opened anew, if it is still the one found; else why not.
    FileDescriptor Reopen(int flags, Status& why) const;
    void SyncFolder() const;
    // Keeps the old file as backup: as a second name of it when secondName allows (the new
    // file then takes the name, and the old one lives on), else as a copy.
    Status KeepAs(const std::string& backup, FileOutput& output, bool secondName);
    // Writes over the old file itself, after keeping a copy as backup when one is given.
    Status WriteOver(std::string_view content, FileOutput& output, const std::string* backup);

    std::string path_;       // as given
    FileDescriptor file_;    // the file the path leads to, opened by the kernel (O_PATH)
    FileDescriptor folder_;  // the folder it lies in (O_PATH)
    std::string name_;       // its name there
    FileDescriptor writer_;  // the regular file opened for writing, for the in-place way
    struct stat old_ {};
    Status status_;
    bool exists_ = false;
    bool special_ = false;  // a device or pipe
    bool created_ = false;  // made empty through a dangling link; removed unless replaced
    bool replaced_ = false;
};

}  // namespace torvex::fileio
