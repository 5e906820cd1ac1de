// Reading a whole file into memory, as raw bytes.
#pragma once

#include <string>

#include "fileio/Status.h"

namespace torvex::fileio {

struct FileContent {
    Status status;  // not ok: the system's reason, and bytes is empty
    std::string bytes;
};

FileContent ReadWhole(const std::string& path);

}  // namespace torvex::fileio
