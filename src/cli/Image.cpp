/*
 * Decides whether an output path may be written, then writes a text or the memory image there.
 * NamedDescriptor picks the route throughout: a name that stands for a descriptor is examined with
 * fstat and written through, any other is looked up with stat and replaced. The refusal check
 * writes nothing, so it has to be called before the writers.
 */
#include "cli/Image.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>

#include "cli/VisibleText.h"
#include "fileio/FileOutput.h"
#include "fileio/NamedDescriptor.h"
#include "fileio/ReplaceTarget.h"
#include "memfile/MemoryImage.h"
#include "memfile/SaveMemoryImage.h"

namespace torvex::cli {

using fileio::NamedDescriptor;

namespace {

// Inode numbers are unique only within a device, so both must match. Terminals and pipes never
// match, since writing to them replaces no input.
bool SameRegularFile(const struct stat& a, const struct stat& b) {
    return S_ISREG(a.st_mode) && S_ISREG(b.st_mode) && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

std::optional<std::string> ReplacedInput(const std::string& path,
                                         std::span<const std::string> inputs) {
    struct stat target {};
    const std::optional<int> fd = NamedDescriptor(path);
    if ((fd ? ::fstat(*fd, &target) : ::stat(path.c_str(), &target)) != 0)
        return std::nullopt;  // nothing there yet, or nothing we could replace
    for (const std::string& input : inputs) {
        struct stat source {};
        // stat follows links, so an input reached by a symbolic or hard link still matches; one
        // that cannot be examined is skipped.
        if (::stat(input.c_str(), &source) == 0 && SameRegularFile(source, target))
            return input;
    }
    return std::nullopt;
}

bool WritesInto(const std::string& path, int fd) {
    struct stat open {};
    struct stat target {};
    const std::optional<int> named = NamedDescriptor(path);
    if (::fstat(fd, &open) != 0 ||
        (named ? ::fstat(*named, &target) : ::stat(path.c_str(), &target)) != 0)
        return false;  // nothing there yet: a new file is no other file
    // Character device 1, 3 is /dev/null on Linux.
    if (S_ISCHR(open.st_mode) && open.st_rdev == makedev(1, 3))
        return false;
    return open.st_dev == target.st_dev && open.st_ino == target.st_ino;
}

std::string OutputFileRefusal(std::string_view option, const std::string& path,
                              std::span<const std::string> inputs, std::string_view inputsAre,
                              std::string_view stdoutHolds) {
    // A replaced input is reported ahead of a shared standard output, as in "-o a.txt would
    // replace the source a.txt".
    if (const auto replaced = ReplacedInput(path, inputs)) {
        return std::string(option) + ' ' + VisibleText(path) + " would replace " +
               std::string(inputsAre) + VisibleText(*replaced);
    }
    if (!stdoutHolds.empty() && WritesInto(path, STDOUT_FILENO))
        return std::string(stdoutHolds) + " and " + std::string(option) + ' ' + VisibleText(path) +
               " cannot share standard output";
    return {};
}

fileio::Status WriteOutputFile(const std::string& path, std::string_view content) {
    const std::optional<int> fd = NamedDescriptor(path);
    if (!fd) {
        fileio::ReplaceTarget target(path);
        if (!target.status().ok())
            return target.status();
        return target.Replace(content, fileio::SystemFileOutput());
    }
    // A closed descriptor is reported as EBADF before any write, even when content is empty.
    if (::fcntl(*fd, F_GETFL) < 0)
        return fileio::Status::FromErrno(EBADF);
    if (const int error = fileio::WriteAll(fileio::SystemFileOutput(), *fd, content))
        return fileio::Status::FromErrno(error);
    return {};
}

fileio::Status WriteImage(const std::string& path, const Memory& memory) {
    if (!NamedDescriptor(path))
        return memfile::SaveMemoryImage(path, memory);
    // The name is looked up again there and takes the descriptor branch.
    return WriteOutputFile(path, memfile::MemoryImageText(memory));
}

}  // namespace torvex::cli
