// Buffered output to an open file descriptor that remembers why it failed. Standard output
// and standard error go through it: reports and listing lines are written as they arise in
// few large writes, and at the end the first write error, with the system's reason, decides
// whether the output reached its place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace torvex::cli {

class Output {
public:
    explicit Output(int fd) : fd_(fd) {}
    ~Output() { Flush(); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    Output& operator<<(std::string_view text);
    Output& operator<<(char ch);
    Output& operator<<(int number);
    Output& operator<<(std::uint64_t number);

    // Writes what is buffered; false when this or any earlier write failed.
    bool Flush();
    // The errno value of the first failed write, 0 while none failed. After a failure the
    // rest is dropped.
    int Error() const { return error_; }

private:
    static constexpr std::size_t kBufferSize = 64 * 1024;
    void Write(std::string_view bytes);

    int fd_;
    int error_ = 0;
    std::string buffer_;
};

}  // namespace torvex::cli
