/*
 * Makes a ReplaceTarget for the path, uses it for one replacement and returns its status.
 */
#include "fileio/AtomicWrite.h"

#include "fileio/ReplaceTarget.h"

namespace torvex::fileio {

Status WriteFileAtomically(const std::string& path, std::string_view content, FileOutput& output) {
    return ReplaceTarget(path).Replace(content, output);
}

}  // namespace torvex::fileio
