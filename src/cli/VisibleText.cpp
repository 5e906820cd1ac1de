#include "cli/VisibleText.h"

#include <algorithm>

namespace torvex::cli {

namespace {

bool Control(unsigned char byte) {
    return (byte < 0x20 && byte != '\t') || byte == 0x7F;
}

// The length of the control character at the start of bytes, or 0.
std::size_t ControlLength(std::string_view bytes) {
    const auto first = static_cast<unsigned char>(bytes[0]);
    if (Control(first))
        return 1;
    // U+0080 to U+009F: 0xC2, then 0x80 to 0x9F.
    if (first == 0xC2 && bytes.size() > 1 && (static_cast<unsigned char>(bytes[1]) & 0xE0) == 0x80)
        return 2;
    return 0;
}

bool MaySpeak(char ch) {
    const auto byte = static_cast<unsigned char>(ch);
    return Control(byte) || byte == 0xC2;
}

}  // namespace

std::string_view VisibleText(std::string_view bytes, std::string& buffer) {
    if (std::ranges::none_of(bytes, MaySpeak))
        return bytes;
    constexpr std::string_view kDigits = "0123456789abcdef";
    buffer.clear();
    buffer.reserve(bytes.size() + 16);
    while (!bytes.empty()) {
        const std::size_t length = ControlLength(bytes);
        if (length == 0) {
            buffer += bytes[0];
            bytes.remove_prefix(1);
            continue;
        }
        for (std::size_t i = 0; i < length; ++i) {
            const auto byte = static_cast<unsigned char>(bytes[i]);
            buffer += "\\x";
            buffer += kDigits[byte >> 4];
            buffer += kDigits[byte & 0xF];
        }
        bytes.remove_prefix(length);
    }
    return buffer;
}

std::string VisibleText(std::string_view bytes) {
    std::string buffer;
    return std::string(VisibleText(bytes, buffer));
}

}  // namespace torvex::cli
