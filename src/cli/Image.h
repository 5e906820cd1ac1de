// Where -o writes the memory image: a file, replaced atomically, or a descriptor that is
// already open (standard output and its like), written through and never replaced.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "fileio/Status.h"
#include "words/Memory.h"

namespace torvex::cli {

// The first input that writing the image at path would overwrite (the same regular file:
// device and inode), or nothing.
std::optional<std::string> ReplacedInput(const std::string& path,
                                         std::span<const std::string> inputs);

// Writing the image at path would write into the file open as fd (the same device and inode),
// by whatever name: /dev/./stdout, /proc/thread-self/fd/1, or the file standard output was
// sent to. /dev/null, which keeps nothing, is shared by everyone without harm.
bool WritesInto(const std::string& path, int fd);

// Why the file that option (-o, --report-file) names at path is refused, as one line: it would
// replace one of inputs (named after inputsAre, "the source " say), or share standard output
// with what else goes there (stdoutHolds: "--json", "the text lines"; empty for nothing) and
// spoil both. Empty when it is not refused.
std::string OutputFileRefusal(std::string_view option, const std::string& path,
                              std::span<const std::string> inputs, std::string_view inputsAre,
                              std::string_view stdoutHolds);

// Writes content as the file at path, replaced atomically, or through the descriptor the name
// stands for, at its current offset (flush buffered output first).
fileio::Status WriteOutputFile(const std::string& path, std::string_view content);

// Writes the image; through a descriptor at its current offset, after what the caller has
// written there (flush buffered output first).
fileio::Status WriteImage(const std::string& path, const Memory& memory);

}  // namespace torvex::cli
