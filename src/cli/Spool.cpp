#include "cli/Spool.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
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
        if (error_ == 0 && WriteOut(head) && WriteOut(bytes))
            fileSize_ += head.size() + bytes.size();
        return;
    }
    memory_.append(head).append(bytes);
    if (memory_.size() > kMemoryLimit)
        Spill();
}

bool Spool::WriteOut(std::string_view bytes) {
    if (const int error = fileio::WriteAll(fileio::SystemFileOutput(), file_.Get(), bytes)) {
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
    // Written whole, the records leave memory; after a failed write they stay in it, all
    // of them, and the file is read only up to where that write began: what is held is
    // printed whichever way the spill fails, and nothing twice.
    if (WriteOut(memory_)) {
        fileSize_ += memory_.size();
        std::string().swap(memory_);
    }
}

bool Spool::Drain(const std::function<void(std::uint64_t tag, std::string_view bytes)>& each) {
    std::string gathered;
    return DrainPieces([&](const Piece& piece) {
        if (piece.first && piece.last) {
            each(piece.tag, piece.bytes);
            return;
        }
        gathered.append(piece.bytes);
        if (piece.last) {
            each(piece.tag, gathered);
            std::string().swap(gathered);
        }
    });
}

bool Spool::DrainPieces(const std::function<void(const Piece& piece)>& each) {
    const auto whole = [&](std::uint64_t tag, std::string_view bytes) {
        each({tag, bytes, true, true});
    };
    const auto readFailed = [this] {
        const int error = errno;
        Fail(error, Reason("read error on a temporary file", error));
        file_.Close();
        return false;
    };
    if (file_.IsOpen()) {
        if (::lseek(file_.Get(), 0, SEEK_SET) != 0)
            return readFailed();
        // Whole records are taken from each chunk read; a record's tail waits for the next. A
        // record longer than a chunk goes in pieces as it is read.
        std::uint64_t read = 0;  // bytes read from the file so far
        const auto buffer = std::make_unique<char[]>(kReadSize);
        std::string pending;
        Header piecewise{};  // the record going in pieces: its tag, and the bytes still to come
        for (;;) {
            const std::size_t wanted = std::min<std::uint64_t>(kReadSize, fileSize_ - read);
            const ssize_t got =
                wanted == 0 ? 0 : fileio::ReadSome(file_.Get(), buffer.get(), wanted);
            if (got < 0)
                return readFailed();  // a record going in pieces stays cut
            if (got == 0)
                break;
            read += static_cast<std::uint64_t>(got);
            std::string_view chunk(buffer.get(), static_cast<std::size_t>(got));
            if (piecewise.size != 0) {
                const std::size_t part = std::min<std::uint64_t>(piecewise.size, chunk.size());
                piecewise.size -= part;
                each({piecewise.tag, chunk.substr(0, part), false, piecewise.size == 0});
                chunk.remove_prefix(part);
            }
            pending.append(chunk);
            pending.erase(0, Replay(pending, whole));
            if (pending.size() < sizeof(Header))
                continue;
            Header header{};
            std::memcpy(&header, pending.data(), sizeof header);
            const std::uint64_t start = read - pending.size();
            if (header.size > kReadSize && start + sizeof header + header.size <= fileSize_) {
                const std::string_view bytes = std::string_view(pending).substr(sizeof header);
                piecewise = {header.tag, header.size - bytes.size()};
                each({header.tag, bytes, true, false});
                pending.clear();
            } else {
                pending.reserve(sizeof header + header.size);  // taken once, in room of its size
            }
        }
        file_.Close();
        fileSize_ = 0;
    }
    Replay(memory_, whole);
    std::string().swap(memory_);
    spilled_ = false;
    records_ = 0;
    return error_ == 0;
}

}  // namespace torvex::cli
