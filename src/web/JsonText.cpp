/*
 * Builds a JSON text by appending to one string, with the flag first_ alone deciding where commas
 * go. Values and opening brackets pass through Separate, which writes a comma unless the flag is
 * set; Open and Key set it, Close clears it. Levels need no stack, because a closed array or
 * object is simply an earlier element of the level around it. The caller picks the brackets and
 * must pair them.
 */
#include "web/JsonText.h"

#include <cstdio>

#include "words/Utf8.h"

namespace torvex::web {

void JsonText::Separate() {
    if (!first_)
        text_ += ',';
    first_ = false;
}

JsonText& JsonText::Open(char bracket) {
    Separate();
    text_ += bracket;
    first_ = true;
    return *this;
}

JsonText& JsonText::Close(char bracket) {
    text_ += bracket;
    first_ = false;
    return *this;
}

JsonText& JsonText::Key(std::string_view key) {
    String(key);
    text_ += ':';
    first_ = true;  // the value follows without a comma
    return *this;
}

JsonText& JsonText::Number(long long value) {
    Separate();
    text_ += std::to_string(value);
    return *this;
}

JsonText& JsonText::Number(double value) {
    Separate();
    char digits[32];
    // Seventeen significant digits bring back the same double; the longest form, such as
    // -1.7976931348623157e+308, takes 24 of the 32 characters.
    std::snprintf(digits, sizeof digits, "%.17g", value);
    text_ += digits;
    return *this;
}

JsonText& JsonText::Bool(bool value) {
    Separate();
    text_ += value ? "true" : "false";
    return *this;
}

// The output is ASCII: everything else is written as \u escapes, so the page reads the text
// the same whatever it takes the bytes for.
void JsonText::Escape(unsigned unit) {
    // Holds six characters and the terminator, enough for a unit up to 0xFFFF; larger code points
    // must arrive already split.
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04x", unit);
    text_ += escape;
}

JsonText& JsonText::Utf8(std::string_view text) {
    Separate();
    text_ += '"';
    AppendUtf8(text);
    text_ += '"';
    return *this;
}

void JsonText::AppendUtf8(std::string_view text) {
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text[0]);
        if (byte < 0x80) {
            Character(byte);
            text.remove_prefix(1);
            continue;
        }
        const std::size_t length = Utf8SequenceLength(text);
        if (length == 0) {
            // Only one byte is skipped, so a broken sequence can give several U+FFFD.
            Escape(0xFFFD);
            text.remove_prefix(1);
            continue;
        }
        // The mask drops the length bits of the lead byte: C3 A9 gives 0xC3 & 0x1F = 3, then 3 <<
        // 6 | 0x29 = 0xE9.
        char32_t point = byte & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i)
            point = point << 6 | (static_cast<unsigned char>(text[i]) & 0x3F);
        if (point >= 0x10000) {
            // A surrogate pair: U+1F600 leaves 0xF600, which gives D83D and DE00.
            Escape(0xD800 + ((point - 0x10000) >> 10));
            Escape(0xDC00 + ((point - 0x10000) & 0x3FF));
        } else {
            Escape(point);
        }
        text.remove_prefix(length);
    }
}

JsonText& JsonText::String(std::string_view text) {
    return String(text, {});
}

JsonText& JsonText::String(std::string_view bytes, std::string_view utf8) {
    Separate();
    text_ += '"';
    for (const char c : bytes)
        Character(static_cast<unsigned char>(c));
    AppendUtf8(utf8);
    text_ += '"';
    return *this;
}

void JsonText::Character(unsigned char byte) {
    if (byte == '"' || byte == '\\') {
        text_ += '\\';
        text_ += static_cast<char>(byte);
    } else if (byte < 0x20 || byte >= 0x7F) {
        Escape(byte);
    } else {
        text_ += static_cast<char>(byte);
    }
}

}  // namespace torvex::web
