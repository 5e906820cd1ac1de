/*
 * Replaces bytes that are not valid UTF-8 and notes whether it had to; pure ASCII is copied whole.
 */
#include "cli/Utf8Text.h"

#include <algorithm>

#include "words/Utf8.h"

namespace torvex::cli {

ValidUtf8 Utf8Text(std::string_view bytes) {
    ValidUtf8 result;
    if (std::ranges::all_of(bytes, [](char ch) { return static_cast<unsigned char>(ch) < 0x80; })) {
        result.text = bytes;  // ASCII, by far the most common
        return result;
    }
    result.text.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t length = Utf8SequenceLength(bytes);
        if (length == 0) {
            result.text += "\xEF\xBF\xBD";  // U+FFFD
            result.exact = false;
            // Only one byte is skipped, so a valid character right after it survives: FF 41
            // becomes U+FFFD and A.
            bytes.remove_prefix(1);
            continue;
        }
        result.text.append(bytes.substr(0, length));
        bytes.remove_prefix(length);
    }
    return result;
}

}  // namespace torvex::cli
