// Replaces a file's whole content so that a failure at any point leaves the previous file
// whole: the bytes go to a new file beside it, are checked and flushed to disk, and only then
// take the old file's place.
#pragma once

#include <string>
#include <string_view>

#include "fileio/FileOutput.h"
#include "fileio/Status.h"

namespace torvex::fileio {

// Writes content as the file at path, as ReplaceTarget::Replace. A symbolic link is followed
// as the kernel follows it and keeps pointing where it did; the old file's permissions (and,
// where allowed, owner) are kept. A file the user may not write, or a directory, fails with
// the system's reason.
Status WriteFileAtomically(const std::string& path, std::string_view content,
                           FileOutput& output = SystemFileOutput());

}  // namespace torvex::fileio
