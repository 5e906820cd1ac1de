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
        std::memcpy(buffer_.get() + used_, text.data(), text.size());
        used_ += text.size();
        return *this;
    }
    Output& operator<<(char ch) { return *this << std::string_view(&ch, 1); }
    Output& operator<<(int number);
    Output& operator<<(std::uint64_t number);
    // The pieces (texts and characters) one after another, as one text: a line formatted
    // once, its room looked for once. A literal's size is known here, so it costs a store; a
    // char array is taken as a literal (its size less the terminator).
    template <typename... Pieces>
    Output& Put(const Pieces&... pieces) {
        const std::size_t size = (Size(pieces) + ...);
        if (size > kBufferSize - used_)
            return (*this << ... << View(pieces));
        CopyPieces(buffer_.get() + used_, pieces...);
        used_ += size;
        return *this;
    }

    // Room for size bytes to be written in place, when they fit in the room left (else
    // null): they are kept by Keep(size), as Put would have written them, and dropped
    // without it.
    char* Room(std::size_t size) {
        return size <= kBufferSize - used_ ? buffer_.get() + used_ : nullptr;
    }
    void Keep(std::size_t size) { used_ += size; }
    // The pieces copied to to as Put copies them; returns where they end.
    template <typename... Pieces>
    static char* CopyPieces(char* to, const Pieces&... pieces) {
        ((to = Copy(to, pieces)), ...);
        return to;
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

    static std::size_t Size(std::string_view text) { return text.size(); }
    static std::size_t Size(char) { return 1; }
    template <std::size_t N>
    static std::size_t Size(const char (&)[N]) {
        return N - 1;
    }
    static std::string_view View(std::string_view text) { return text; }
    static std::string_view View(const char& ch) { return {&ch, 1}; }
    template <std::size_t N>
    static std::string_view View(const char (&text)[N]) {
        return {text, N - 1};
    }
    // Most pieces of a report are a few bytes, and a line some dozens: copied by fixed-size
    // moves, which the compiler makes plain loads and stores, instead of a call each. Each
    // pair of moves overlaps for a size short of twice its moves, and stays in the room.
    [[gnu::always_inline]] static char* Copy(char* to, std::string_view text) {
        const char* from = text.data();
        const std::size_t n = text.size();
        if (n > 64) {
            std::memcpy(to, from, n);
        } else if (n > 32) {
            std::memcpy(to, from, 32);
            std::memcpy(to + n - 32, from + n - 32, 32);
        } else if (n >= 16) {
            std::memcpy(to, from, 16);
            std::memcpy(to + n - 16, from + n - 16, 16);
        } else if (n >= 8) {
            std::memcpy(to, from, 8);
            std::memcpy(to + n - 8, from + n - 8, 8);
        } else if (n >= 4) {
            std::memcpy(to, from, 4);
            std::memcpy(to + n - 4, from + n - 4, 4);
        } else if (n >= 2) {
            std::memcpy(to, from, 2);
            std::memcpy(to + n - 2, from + n - 2, 2);
        } else if (n == 1) {
            *to = *from;
        }
        return to + n;
    }
    static char* Copy(char* to, char ch) {
        *to = ch;
        return to + 1;
    }
    template <std::size_t N>
    static char* Copy(char* to, const char (&text)[N]) {
        std::memcpy(to, text, N - 1);
        return to + N - 1;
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
