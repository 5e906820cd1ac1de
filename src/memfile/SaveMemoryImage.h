// Saving the memory as a memory image file, with the atomic writer.
#pragma once

#include <string>
#include <string_view>

#include "fileio/FileOutput.h"
#include "fileio/Status.h"
#include "words/Memory.h"

namespace torvex::memfile {

enum class Backup {
    kNone,
    // The file replaced may be a source (File > Save and Save As): a file there that is
    // neither empty nor itself a memory image is first kept as NAME~, beside the file links
    // lead to, as a second name of the old file itself. The one backup is replaced by the next
    // (a link at NAME~ is replaced, never written through); failing to make it stops the save.
    kKeepSource,
};

// Follows a name, in the warning of a window that will not save to it: the name was read from
// a file listing with U+FFFD in place of bytes that are not text, so it names another file.
constexpr std::string_view kNameLostBytes =
    "the name shows \xEF\xBF\xBD in place of bytes that are not text, so it is not the name of "
    "the file; nothing was saved";

// keptSource, when given, learns whether the save kept the file it replaced as NAME~.
fileio::Status SaveMemoryImage(const std::string& path, const Memory& memory,
                               Backup backup = Backup::kNone,
                               fileio::FileOutput& output = fileio::SystemFileOutput(),
                               bool* keptSource = nullptr);

}  // namespace torvex::memfile
