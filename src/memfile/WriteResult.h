// The outcome of a file operation, carrying the system's reason when it failed.
#pragma once

#include <string>

namespace torvex::memfile {

struct WriteResult {
    bool ok = true;
    std::string error;  // the system's text for the failure; empty when ok
};

// A failure with the system's text for errno value errnum.
WriteResult Failure(int errnum);

}  // namespace torvex::memfile
