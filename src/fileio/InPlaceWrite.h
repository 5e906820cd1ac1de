// Writing over an existing file itself, for when no file can be made beside it.
#pragma once

#include <string>
#include <string_view>

#include "fileio/FileOutput.h"
#include "fileio/Status.h"

namespace torvex::fileio {

// Overwrites the file at path (already free of links) with content. A regular file's old
// bytes are kept in memory and put back when the write fails, so a full disk leaves it as it
// was; only a crash in the middle can leave it damaged.
Status WriteInPlace(const std::string& path, std::string_view content, FileOutput& output);

}  // namespace torvex::fileio
