// Just enough JSON writing for the page's tables: objects, arrays, numbers and strings.
#pragma once

#include <string>
#include <string_view>

namespace torvex::web {

class JsonText {
public:
    JsonText& Open(char bracket);
    JsonText& Close(char bracket);
    JsonText& Key(std::string_view key);
    JsonText& Number(long long value);
    JsonText& Number(double value);
    JsonText& Bool(bool value);
    // Text whose bytes are each one character, as the desktop shows a source's lines in the
    // "File errors" box (and as the page takes a file's bytes back).
    JsonText& String(std::string_view text);
    // Text whose bytes are UTF-8, as the desktop shows names and the messages: a byte that is
    // not part of valid UTF-8 becomes U+FFFD.
    JsonText& Utf8(std::string_view text);
    // One string of the two: bytes each one character, then UTF-8 (a report, then the closing
    // line that names its file).
    JsonText& String(std::string_view bytes, std::string_view utf8);
    const std::string& Text() const { return text_; }

private:
    void Separate();
    void Escape(unsigned unit);
    void Character(unsigned char byte);
    void AppendUtf8(std::string_view text);

    std::string text_;
    bool first_ = true;  // nothing written yet at this level
};

}  // namespace torvex::web
