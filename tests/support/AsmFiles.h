// The assembly sources (*.asm) in a folder, in the order of their names.
#pragma once

#include <algorithm>
#include <filesystem>
#include <vector>

namespace torvex::test {

inline std::vector<std::filesystem::path> AsmFilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".asm")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace torvex::test
