/*
 * Recognises descriptor names by their text alone; nothing is opened, so the number returned may
 * belong to no open descriptor.
 */
#include "fileio/NamedDescriptor.h"

#include <charconv>
#include <string_view>

namespace torvex::fileio {

namespace {

std::optional<int> Number(std::string_view digits) {
    int fd = -1;
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, fd);
    // from_chars accepts a minus sign and stops at the first non-digit, so -1 and 3x are refused
    // here, as is a number too large for int.
    if (digits.empty() || digits[0] < '0' || digits[0] > '9' || ec != std::errc{} || ptr != end)
        return std::nullopt;
    return fd;
}

}  // namespace

std::optional<int> NamedDescriptor(const std::string& path) {
    const std::string_view name = path;
    if (name == "-" || name == "/dev/stdout")
        return 1;
    if (name == "/dev/stdin")
        return 0;
    if (name == "/dev/stderr")
        return 2;
    for (const std::string_view folder : {"/dev/fd/", "/proc/self/fd/"}) {
        if (name.starts_with(folder))
            return Number(name.substr(folder.size()));
    }
    return std::nullopt;
}

std::string SourcePath(const std::string& name) {
    // Here - means input, while NamedDescriptor takes it as output.
    return name == "-" ? "/dev/stdin" : name;
}

}  // namespace torvex::fileio
