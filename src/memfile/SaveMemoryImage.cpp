#include "memfile/SaveMemoryImage.h"

#include <string>

#include "fileio/ReplaceTarget.h"
#include "memfile/MemoryImage.h"

namespace torvex::memfile {

namespace {

// An empty file holds nothing to lose, and an image only what memory holds again; a file
// larger than an image cannot be one, so a large source is never read to decide.
bool WorthKeeping(const fileio::ReplaceTarget& target) {
    if (!target.Exists() || target.Existing().st_size == 0)
        return false;
    if (static_cast<std::size_t>(target.Existing().st_size) > kImageSize)
        return true;
    std::string start;
    return !target.ReadStart(kImageSize, start).ok() || !IsMemoryImage(start);
}

}  // namespace

fileio::Status SaveMemoryImage(const std::string& path, const Memory& memory, Backup backup,
                               fileio::FileOutput& output, bool* keptSource) {
    fileio::ReplaceTarget target(path);
    const bool keep = backup == Backup::kKeepSource && target.status().ok() && WorthKeeping(target);
    fileio::Status result = target.Replace(MemoryImageText(memory), output, keep ? "~" : "");
    if (keptSource != nullptr)
        *keptSource = keep && result.ok();
    return result;
}

}  // namespace torvex::memfile
