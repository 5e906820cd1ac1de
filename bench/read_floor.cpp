// The floor under torvex-asm's reading of a source: the same file read with a 64 KiB buffer
// and cut into lines at each LF with memchr, doing nothing with a line but count it. Not a
// test: scripts/measure-asm.sh runs it beside torvex-asm on the same file.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: read_floor FILE\n");
        return 2;
    }
    const int fd = ::open(argv[1], O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        std::perror(argv[1]);
        return 1;
    }
    constexpr std::size_t kChunk = 64 * 1024;
    const auto buffer = std::make_unique<char[]>(kChunk);
    unsigned long long lines = 0;
    bool partial = false;  // the chunk ended inside a line
    for (;;) {
        const ssize_t got = ::read(fd, buffer.get(), kChunk);
        if (got < 0) {
            std::perror(argv[1]);
            return 1;
        }
        if (got == 0)
            break;
        const char* at = buffer.get();
        const char* const end = at + got;
        while (const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at))) {
            ++lines;
            at = static_cast<const char*>(found) + 1;
        }
        partial = at != end;
    }
    ::close(fd);
    std::printf("%llu lines\n", lines + (partial ? 1 : 0));
    return 0;
}
