// Saving the memory as a memory image file, with the atomic writer.
#pragma once

#include <string>

#include "fileio/FileOutput.h"
#include "fileio/Status.h"
#include "words/Memory.h"

namespace torvex::memfile {

enum class Backup {
    kNone,
    // The file is replaced without a question (Save after Open of a source): a file there that
    // is not itself a memory image is first kept as NAME~, beside the file links lead to. The
    // one backup is replaced by the next; failing to make it stops the save.
    kKeepSource,
};

fileio::Status SaveMemoryImage(const std::string& path, const Memory& memory,
                               Backup backup = Backup::kNone,
                               fileio::FileOutput& output = fileio::SystemFileOutput());

}  // namespace torvex::memfile
