// Path helpers for writing beside a file: its folder, its name, and a link's text.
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
    std::string path;  // empty on failure
};

// The text of the symbolic link at link, as it is stored.
ResolvedPath ReadLink(const std::string& link);

}  // namespace torvex::fileio
