// Bytes from the sources (file names, source lines, names) as Unicode text for the formats
// that hold only Unicode: JSON and XML.
#pragma once

#include <string>
#include <string_view>

namespace torvex::cli {

struct ValidUtf8 {
    std::string text;   // valid UTF-8
    bool exact = true;  // false: some byte was replaced by U+FFFD
};

// The bytes with each one that is not part of a valid UTF-8 sequence replaced by U+FFFD.
ValidUtf8 Utf8Text(std::string_view bytes);

}  // namespace torvex::cli
