// Buffered output to an open file descriptor that remembers why it failed. Standard output
// and standard error go through it: reports and listing lines are written as they arise in
// few large writes, and at the end the first write error, with the system's reason, decides
// whether the output reached its place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace torvex::cli {

class Output {
public:
    explicit Output(int fd) : fd_(fd) {}
    ~Output() { Flush(); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Inline for the common case, a text that fits in the room left.
    Output& operator<<(std::string_view text) {
        if (text.size() > kBufferSize - used_)
            return Spill(text);
        Append(text);
        return *this;
    }
    Output& operator<<(char ch) { return *this << std::string_view(&ch, 1); }
    Output& operator<<(int number);
    Output& operator<<(std::uint64_t number);
    // The pieces (texts and literals) one after another, as one text when they fit in the room
    // left; else each as << writes it, so that what is buffered goes out before the first
    // piece that does not fit. Inline, so that a literal's size is known where it is copied.
    template <typename... Pieces>
    Output& Put(const Pieces&... pieces) {
        const std::size_t size = (std::string_view(pieces).size() + ...);
        if (size > kBufferSize - used_)
            return (*this << ... << std::string_view(pieces));
        char* to = buffer_.get() + used_;
        ((to = CopyTo(to, pieces)), ...);
        used_ += size;
        return *this;
    }

    // Writes what is buffered, then text past the buffer, as << does with a text longer than
    // the buffer: the pieces of such a text go out as the whole text would.
    void WriteThrough(std::string_view text);
    // Writes what is buffered; false when this or any earlier write failed.
    bool Flush();
    // The errno value of the first failed write, 0 while none failed. After a failure the
    // rest is dropped.
    int Error() const { return error_; }

private:
    static constexpr std::size_t kBufferSize = 64 * 1024;

    static char* CopyTo(char* to, std::string_view text) {
        if (!text.empty())
            std::memcpy(to, text.data(), text.size());
        return to + text.size();
    }
    // Only where text fits in the room left.
    void Append(std::string_view text) {
        if (!text.empty())
            std::memcpy(buffer_.get() + used_, text.data(), text.size());
        used_ += text.size();
    }
    void Write(std::string_view bytes);
    // A text with no room left for it: what is buffered goes first.
    Output& Spill(std::string_view text);

    int fd_;
    int error_ = 0;
    std::unique_ptr<char[]> buffer_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
    std::size_t used_ = 0;
};

}  // namespace torvex::cli
