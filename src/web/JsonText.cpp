/*
 * Appends JSON piece by piece to one string, with a single flag deciding where commas go. Each
 * value first calls Separate; opening a bracket sets the flag and closing one clears it, so
 * nesting needs no stack: Open('['), Number(1), Open('['), Close(']'), Number(2), Close(']') gives
 * [1,[],2]. The caller has to match brackets and keys itself.
 */
#include "web/JsonText.h"

#include <cstdio>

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

// Seventeen significant digits are enough to read back the same double.
JsonText& JsonText::Number(double value) {
    Separate();
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.17g", value);
    text_ += digits;
    return *this;
}

JsonText& JsonText::Bool(bool value) {
    Separate();
    text_ += value ? "true" : "false";
    return *this;
}

// Bytes above 127 are taken as Latin-1, as the panel's and the assembler's texts are.
JsonText& JsonText::String(std::string_view text) {
    Separate();
    text_ += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text_ += '\\';
            text_ += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(byte));
            text_ += escape;
        } else {
            text_ += c;
        }
    }
    text_ += '"';
    return *this;
}

}  // namespace torvex::web
