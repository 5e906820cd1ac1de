// The calls that take bytes from an open file, going on after interruptions: every read loop
// of the project is one of these.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace torvex::fileio {

// As read(2), tried again when a signal interrupts it: the bytes read, 0 at the end of the
// file, or -1 with errno set.
ssize_t ReadSome(int fd, char* data, std::size_t size);

// Reads into bytes until limit bytes are in or the file ends, going on after short reads.
// Returns 0, or the errno value of the failure (bytes then holds what came before it).
int ReadAll(int fd, std::string& bytes, std::size_t limit);
// The same from offset, with pread(2), without moving the file offset.
int ReadAllAt(int fd, std::string& bytes, std::size_t limit, off_t offset);

}  // namespace torvex::fileio
