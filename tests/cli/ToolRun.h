// Runs the built torvex-asm in a scratch folder of its own and captures what it printed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace torvex::test {

struct ToolResult {
    int status = -1;  // the exit status, or -1 when it did not exit normally
    std::string out;
    std::string err;
};

// A fresh, empty folder, removed with everything in it at the end of the test.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    void Write(const std::string& name, const std::string& content) const;
    std::string Read(const std::string& name) const;

private:
    std::filesystem::path path_;
};

// Runs torvex-asm with args, in dir as its working folder.
ToolResult RunTool(const ScratchDir& dir, const std::vector<std::string>& args);

}  // namespace torvex::test
