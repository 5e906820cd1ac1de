#include "fileio/Status.h"

#include <cerrno>
#include <cstring>

namespace torvex::fileio {

Status Status::FromErrno(int errnum) {
    // A failure with no reason is still a failure.
    return Status(errnum != 0 ? errnum : EIO, std::strerror(errnum != 0 ? errnum : EIO));
}

}  // namespace torvex::fileio
