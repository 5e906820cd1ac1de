// Runs the built torvex-asm in a scratch folder of its own and captures what it printed.
#pragma once

#include <string>
#include <utility>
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

// The same with standard output and standard error on one descriptor, as on a terminal: out
// holds what the terminal would show, err nothing.
ToolResult RunToolOnOneOutput(const ScratchDir& dir, const std::vector<std::string>& args);

// Source files for a run, each a name and its content.
using Files = std::vector<std::pair<std::string, std::string>>;

// A run of torvex-asm on files and everything it should give back.
struct ToolCase {
    const char* name;
    Files files;
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
};

// Runs each case in a fresh scratch folder holding its files, and checks the exit status and
// both outputs.
void CheckToolCases(const std::vector<ToolCase>& cases);

// The same with standard output sent to outPath (such as /dev/full) instead of being captured.
ToolResult RunToolWritingTo(const ScratchDir& dir, const std::vector<std::string>& args,
                            const std::string& outPath);

// torvex-asm started with a pipe as its standard input, which the test feeds bit by bit, to
// see what the tool prints before its input ends.
class RunningTool {
public:
    RunningTool(const ScratchDir& dir, const std::vector<std::string>& args);
    ~RunningTool();
    RunningTool(const RunningTool&) = delete;
    RunningTool& operator=(const RunningTool&) = delete;

    void Input(const std::string& bytes) const;
    // What the tool has written so far to standard output and standard error.
    std::string OutSoFar() const;
    std::string ErrSoFar() const;
    // Waits, up to 30 s, until what holds; true when it did.
    template <typename Condition>
    bool WaitFor(Condition what) const {
        for (int i = 0; i < 3000; ++i) {
            if (what())
                return true;
            Pause();
        }
        return false;
    }
    // Ends the input and waits for the tool to exit.
    ToolResult Finish();

private:
    static void Pause();

    const ScratchDir& dir_;
    int input_ = -1;
    int pid_ = -1;
};

}  // namespace torvex::test
