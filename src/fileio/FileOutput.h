// The calls that put bytes into an open file. The writers go through them so that a test can
// make a write fail part-way, as a full disk would, without touching a real device.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string_view>

namespace torvex::fileio {

class FileOutput {
public:
    virtual ~FileOutput() = default;
    // As write(2), pwrite(2) and fsync(2): -1 with errno set on failure.
    virtual ssize_t Write(int fd, const char* data, std::size_t size);
    virtual ssize_t WriteAt(int fd, const char* data, std::size_t size, off_t offset);
    virtual int Sync(int fd);
};

// The plain system calls.
FileOutput& SystemFileOutput();

// Writes every byte of content, going on after short writes and interruptions. Returns 0, or
// the errno value of the failure.
int WriteAll(FileOutput& output, int fd, std::string_view content);
// The same at offset, without moving the file offset: one call unless the system takes less.
int WriteAllAt(FileOutput& output, int fd, std::string_view content, off_t offset);

}  // namespace torvex::fileio
