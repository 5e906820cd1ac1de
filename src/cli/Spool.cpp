#include "cli/Spool.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "fileio/FileInput.h"
#include "fileio/FileOutput.h"

namespace torvex::cli {

namespace {

struct Header {
    std::uint64_t tag;
    std::uint64_t size;
};

const char* TemporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    return folder == nullptr || *folder == '\0' ? "/tmp" : folder;
}

// A file nobody can open by name, which goes when it is closed, even if we are killed. When
// none can be made, error holds the reason.
fileio::FileDescriptor TemporaryFile(const char* folder, int& error) {
    fileio::FileDescriptor file(::open(folder, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    error = errno;
    if (file.IsOpen() || (error != EOPNOTSUPP && error != EISDIR && error != EINVAL))
        return file;
    std::string name = std::string(folder) + "/torvex-asm-XXXXXX";
    file = fileio::FileDescriptor(::mkostemp(name.data(), O_CLOEXEC));
    error = errno;
    if (file.IsOpen())
        ::unlink(name.c_str());
    return file;
}

std::string Reason(std::string_view what, int error) {
    return std::string(what) + ": " + std::strerror(error);
}

// Calls each for every whole record at the start of held; returns the bytes they take, so
// that a record cut short waits for the rest of its bytes.
std::size_t Replay(std::string_view held,
                   const std::function<void(std::uint64_t, std::string_view)>& each) {
    std::size_t used = 0;
    while (held.size() - used >= sizeof(Header)) {
        Header header{};
        std::memcpy(&header, held.data() + used, sizeof header);
        if (held.size() - used - sizeof header < header.size)
            break;
        each(header.tag, held.substr(used + sizeof header, header.size));
        used += sizeof header + header.size;
    }
    return used;
}

}  // namespace

void Spool::Add(std::uint64_t tag, std::string_view bytes) {
    if (error_ != 0)
        return;
    const Header header{tag, bytes.size()};
    const std::string_view head(reinterpret_cast<const char*>(&header), sizeof header);
    ++records_;
    if (bytes.size() > kMemoryLimit) {
        // A record beyond the memory bound goes to the file as it is, never copied: a line of
        // hundreds of megabytes is not held twice.
        Spill();
        if (error_ == 0 && WriteOut(head))
            WriteOut(bytes);
        return;
    }
    memory_.append(head).append(bytes);
    if (memory_.size() > kMemoryLimit)
        Spill();
}

bool Spool::WriteOut(std::string_view bytes) {
    if (const int error = fileio::WriteAll(fileio::SystemFileOutput(), file_.Get(), bytes)) {
        // Part of them may be in the file: only those there whole come out again.
        Fail(error, Reason("write error on a temporary file", error));
        return false;
    }
    return true;
}

void Spool::Fail(int error, std::string what) {
    error_ = error;
    errorText_ = std::move(what);
}

void Spool::Spill() {
    if (!spilled_) {
        int error = 0;
        const char* folder = TemporaryFolder();
        file_ = TemporaryFile(folder, error);
        spilled_ = true;
        // The records so far stay, bounded as they are; no more are taken.
        if (!file_.IsOpen())
            return Fail(error,
                        Reason(std::string("cannot make a temporary file in ") + folder, error));
    }
    WriteOut(memory_);
    std::string().swap(memory_);
}

bool Spool::Drain(const std::function<void(std::uint64_t tag, std::string_view bytes)>& each) {
    if (file_.IsOpen()) {
        if (::lseek(file_.Get(), 0, SEEK_SET) != 0) {
            const int error = errno;
            Fail(error, Reason("read error on a temporary file", error));
            file_.Close();
            return false;
        }
        // Whole records are taken from each chunk read; a record's tail waits for the next.
        constexpr std::size_t kChunk = 1024 * 1024;
        const auto buffer = std::make_unique<char[]>(kChunk);
        std::string pending;
        for (;;) {
            const ssize_t got = fileio::ReadSome(file_.Get(), buffer.get(), kChunk);
            if (got < 0) {
                const int error = errno;
                Fail(error, Reason("read error on a temporary file", error));
                file_.Close();
                return false;
            }
            if (got == 0)
                break;
            pending.append(buffer.get(), static_cast<std::size_t>(got));
            pending.erase(0, Replay(pending, each));
            // A record longer than a chunk is gathered in room of its own size, taken once.
            if (pending.size() >= sizeof(Header)) {
                Header header{};
                std::memcpy(&header, pending.data(), sizeof header);
                pending.reserve(sizeof header + header.size);
            }
        }
        file_.Close();
    }
    Replay(memory_, each);
    std::string().swap(memory_);
    spilled_ = false;
    records_ = 0;
    return error_ == 0;
}

}  // namespace torvex::cli
