// Replaces a file's whole content so that a failure at any point leaves the previous file
// whole: the bytes go to a new file beside it, are checked and flushed to disk, and only then
// take the old file's place.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "fileio/FileOutput.h"
#include "fileio/Status.h"

namespace torvex::fileio {

// Writes content as the file at path. A symbolic link is followed and keeps pointing where it
// did; the old file's permissions (and, where allowed, owner) are kept, unless mode gives the
// permissions to use. A folder that allows no new file but holds a writable target gets the
// target written in place; a device or pipe is written to, never replaced. A directory as
// target fails with its reason.
Status WriteFileAtomically(const std::string& path, std::string_view content,
                           FileOutput& output = SystemFileOutput(),
                           std::optional<mode_t> mode = std::nullopt);

}  // namespace torvex::fileio
