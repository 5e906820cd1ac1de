// Path helpers for writing beside a file: its folder, its name, a link's text, and the file a
// chain of symbolic links ends at.
#pragma once

#include <string>

#include "fileio/Status.h"

namespace torvex::fileio {

// "dir/name" -> "dir", "name" -> ".", "/name" -> "/".
std::string DirectoryOf(const std::string& path);
// "dir/name" -> "name".
std::string NameOf(const std::string& path);

struct ResolvedPath {
    Status status;
    std::string path;  // the last link's target, or path itself; it need not exist
};

// The text of the symbolic link at link, as it is stored.
ResolvedPath ReadLink(const std::string& link);

// Follows symbolic links from path by hand, each one read with ReadLink. A dangling link
// gives the missing file it names. The kernel's own rules for following links do not apply
// here, so ReplaceTarget uses it only to name a file the kernel has already opened.
ResolvedPath FollowLinks(const std::string& path);

}  // namespace torvex::fileio
