// The outcome of a file operation: success, or the system's reason for the failure.
#pragma once

#include <string>
#include <utility>

namespace torvex::fileio {

class Status {
public:
    Status() = default;  // success

    // A failure with the system's text for errno value errnum.
    static Status FromErrno(int errnum);
    // A failure in our own words; errnum says what kind it is for callers that care.
    static Status Because(int errnum, std::string text) { return Status(errnum, std::move(text)); }

    bool ok() const { return errnum_ == 0; }
    int Errno() const { return errnum_; }
    // The text to show the user; empty on success.
    const std::string& Text() const { return text_; }

private:
    Status(int errnum, std::string text) : errnum_(errnum), text_(std::move(text)) {}

    int errnum_ = 0;
    std::string text_;
};

}  // namespace torvex::fileio
