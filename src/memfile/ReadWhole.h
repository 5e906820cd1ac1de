// Reading a whole file into memory, as raw bytes.
#pragma once

#include <string>

#include "memfile/WriteResult.h"

namespace torvex::memfile {

struct FileContent {
    WriteResult result;  // not ok: the system's reason, and bytes is empty
    std::string bytes;
};

FileContent ReadWhole(const std::string& path);

}  // namespace torvex::memfile
