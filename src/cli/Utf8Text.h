// Bytes from the sources (file names, source lines, names) as Unicode text for the formats
// that hold only Unicode: JSON and XML.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace torvex::cli {

// The length of the valid UTF-8 sequence at the start of bytes (not empty), or 0.
std::size_t SequenceLength(std::string_view bytes);

struct ValidUtf8 {
    std::string text;   // valid UTF-8
    bool exact = true;  // false: some byte was replaced by U+FFFD
};

// The bytes with each one that is not part of a valid UTF-8 sequence replaced by U+FFFD.
ValidUtf8 Utf8Text(std::string_view bytes);

}  // namespace torvex::cli
