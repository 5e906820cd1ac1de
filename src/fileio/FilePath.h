// Path helpers for writing beside a file: its folder, its name, and the file a chain of
// symbolic links ends at.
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

// Follows symbolic links from path, so that writing replaces the file they point to and the
// links stay as they are. A dangling link gives the missing file it names.
ResolvedPath FollowLinks(const std::string& path);

}  // namespace torvex::fileio
