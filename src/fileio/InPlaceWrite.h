// Writing over an existing file itself, for when no file can be made beside it. This is the
// one write that is not atomic: a crash between the write and the truncation leaves the new
// bytes followed by the old file's tail, so the window between them is kept as small as the
// system allows.
#pragma once

#include <string>
#include <string_view>

#include "fileio/FileOutput.h"
#include "fileio/Status.h"

namespace torvex::fileio {

// Overwrites the file at path with content. A device or pipe is written to as it is (a pipe
// with no reader fails at once instead of waiting); a regular file goes as WriteOpenFile.
Status WriteInPlace(const std::string& path, std::string_view content, FileOutput& output);

// Overwrites the open file fd: a regular file gets the whole content in one write at offset
// 0, then the truncation to its length, then the sync. Its old bytes (all of a file up to
// kRollbackSize, else the part the write covers) are put back when a step fails and the fd
// was opened for reading too, so a full disk leaves it as it was.
Status WriteOpenFile(int fd, std::string_view content, FileOutput& output);

// A larger file keeps only the bytes the write covers, so memory stays bounded; it is put
// back whole only when the failure comes before the truncation.
constexpr std::size_t kRollbackSize = 16 * 1024 * 1024;

}  // namespace torvex::fileio
