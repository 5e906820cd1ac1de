// Names that stand for a descriptor already open, as a command line takes them.
#pragma once

#include <optional>
#include <string>

namespace torvex::fileio {

// The open descriptor a name stands for: "-" and /dev/stdout for 1, /dev/stdin 0, /dev/stderr
// 2, /dev/fd/N and /proc/self/fd/N for N. Nothing for any other name.
std::optional<int> NamedDescriptor(const std::string& path);

// Where a source named name is read from: - is standard input, as a command line's tools take
// it; every other name is itself.
std::string SourcePath(const std::string& name);

}  // namespace torvex::fileio
