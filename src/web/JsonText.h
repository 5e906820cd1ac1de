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
    JsonText& String(std::string_view text);
    const std::string& Text() const { return text_; }

private:
    void Separate();

    std::string text_;
    bool first_ = true;  // nothing written yet at this level
};

}  // namespace torvex::web
