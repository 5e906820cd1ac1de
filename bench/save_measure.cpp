// Saves the memory image over the file named on the command line as File > Save does after
// File > Open of a source: the source is kept as NAME~ first. Not a test: run it by hand under
// /usr/bin/time -v (scripts/measure-save.sh) for the time and peak memory of a save over a
// large source.
#include <cstdio>

#include "memfile/SaveMemoryImage.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_measure FILE\n");
        return 2;
    }
    torvex::Memory memory{};
    const torvex::fileio::Status saved =
        torvex::memfile::SaveMemoryImage(argv[1], memory, torvex::memfile::Backup::kKeepSource);
    if (!saved.ok()) {
        std::fprintf(stderr, "save_measure: %s: %s\n", argv[1], saved.Text().c_str());
        return 1;
    }
    return 0;
}
