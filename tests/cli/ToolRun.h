// Runs the built torvex-asm in a scratch folder of its own and captures what it printed.
#pragma once

#include <string>
#include <vector>

#include "ScratchDir.h"

namespace torvex::test {

struct ToolResult {
    int status = -1;  // the exit status, or -1 when it did not exit normally
    std::string out;
    std::string err;
};

// Runs torvex-asm with args, in dir as its working folder.
ToolResult RunTool(const ScratchDir& dir, const std::vector<std::string>& args);

}  // namespace torvex::test
