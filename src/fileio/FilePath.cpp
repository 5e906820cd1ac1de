#include "fileio/FilePath.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

namespace torvex::fileio {

std::string DirectoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

ResolvedPath ReadLink(const std::string& link) {
    // Some file systems report no size for a link; a full buffer may be a cut-off name.
    std::vector<char> target(256);
    ssize_t length = 0;
    while ((length = ::readlink(link.c_str(), target.data(), target.size())) >= 0 &&
           static_cast<std::size_t>(length) == target.size())
        target.resize(target.size() * 2);
    if (length < 0)
        return {Status::FromErrno(errno), {}};
    return {{}, std::string(target.data(), static_cast<std::size_t>(length))};
}

}  // namespace torvex::fileio
