/*
 * Sends text and numbers to a file descriptor through a fixed buffer. Large texts go straight out,
 * after the buffer is flushed to keep the order. The first write error is kept, later writes are
 * skipped, and Flush reports it.
 */
#include "cli/Output.h"

#include <charconv>

#include "fileio/FileOutput.h"

namespace torvex::cli {

void Output::Write(std::string_view bytes) {
    if (error_ == 0)
        error_ = fileio::WriteAll(fileio::SystemFileOutput(), fd_, bytes);
}

void Output::WriteThrough(std::string_view text) {
    Flush();
    if (!text.empty())
        Write(text);
}

Output& Output::Spill(std::string_view text) {
    if (text.size() >= kBufferSize) {
        WriteThrough(text);
        return *this;
    }
    // Text shorter than the buffer is sure to fit once the buffer is empty.
    Flush();
    return *this << text;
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
    if (used_ != 0) {
        Write(std::string_view(buffer_.get(), used_));
        // Cleared even after a failed write, so those bytes are not tried again.
        used_ = 0;
    }
    return error_ == 0;
}

}  // namespace torvex::cli
