#include "cli/Output.h"

#include <charconv>

#include "fileio/FileOutput.h"

namespace torvex::cli {

void Output::Write(std::string_view bytes) {
    if (error_ == 0)
        error_ = fileio::WriteAll(fileio::SystemFileOutput(), fd_, bytes);
}

Output& Output::operator<<(std::string_view text) {
    if (buffer_.size() + text.size() > kBufferSize) {
        Flush();
        if (text.size() >= kBufferSize) {
            Write(text);
            return *this;
        }
    }
    buffer_.append(text);
    return *this;
}

Output& Output::operator<<(char ch) {
    return *this << std::string_view(&ch, 1);
}

Output& Output::operator<<(int number) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return *this << std::string_view(digits, static_cast<std::size_t>(end - digits));
}

Output& Output::operator<<(std::uint64_t number) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return *this << std::string_view(digits, static_cast<std::size_t>(end - digits));
}

bool Output::Flush() {
    if (!buffer_.empty()) {
        Write(buffer_);
        buffer_.clear();
    }
    return error_ == 0;
}

}  // namespace torvex::cli
