// The case file read from the file system, a line at a time.
#include "fileio/NamedDescriptor.h"
#include "fileio/SourceFile.h"
#include "grading/CaseFile.h"

namespace torvex::grading {

CaseFileRead ReadCaseFile(const std::string& path, const Options& base) {
    CaseLines lines(path, base);
    const fileio::SourceRead read = fileio::ReadSourceLines(
        fileio::SourcePath(path), [&](std::string_view line) { lines.Line(line); });
    if (!read.opened || !read.status.ok())
        return lines.Finish(read.status.Text());
    return lines.Finish();
}

}  // namespace torvex::grading
