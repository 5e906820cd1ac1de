// Saves a memory image (every word 042) as the file commands do, for tests that run it as
// another user: save_image_tool PATH keep|none. On failure it prints the reason and exits 1.
#include <cstdio>
#include <string_view>

#include "memfile/SaveMemoryImage.h"

int main(int argc, char* argv[]) {
    using torvex::memfile::Backup;
    if (argc != 3)
        return 2;
    torvex::Memory memory{};
    memory.Fill(042);
    const Backup backup = std::string_view(argv[2]) == "keep" ? Backup::kKeepSource : Backup::kNone;
    const torvex::fileio::Status saved = torvex::memfile::SaveMemoryImage(argv[1], memory, backup);
    if (saved.ok())
        return 0;
    std::fputs(saved.Text().c_str(), stdout);
    return 1;
}
