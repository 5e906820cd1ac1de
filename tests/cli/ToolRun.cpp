/*
 * Runs the tool as a child process and collects its exit status and both outputs. Start forks,
 * redirects and executes; Wait reaps the child, then reads and deletes the output files. A
 * one-shot run chains the two, while RunningTool keeps the pid and the writing end of the input
 * pipe between them, so a test can feed the tool and read partial output. The output names are
 * fixed, so runs in one folder must not overlap.
 */
#include "ToolRun.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace torvex::test {

namespace {

// Output goes to files rather than pipes, so a long trace cannot block the tool.
std::string OutPath(const ScratchDir& dir) {
    return dir.Path(".stdout");
}
std::string ErrPath(const ScratchDir& dir) {
    return dir.Path(".stderr");
}

// Starts the tool in dir; input, when not -1, becomes its standard input. With oneOutput,
// standard error is the descriptor of standard output, as on a terminal.
pid_t Start(const ScratchDir& dir, const std::vector<std::string>& args, const std::string& outPath,
            int input, bool oneOutput = false) {
    std::vector<char*> argv;
    std::string program = TORVEX_ASM;
    argv.push_back(program.data());
    // execv wants writable strings, so the arguments are copied; copies must not be resized once
    // argv points into it.
    std::vector<std::string> copies = args;
    for (std::string& arg : copies)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        // Both files are opened before chdir, so a relative outPath counts from the test's own
        // folder. The error file is made even with oneOutput, where it stays empty.
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(ErrPath(dir).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0 || chdir(dir.Path().c_str()) != 0 || dup2(out, 1) < 0 ||
            dup2(oneOutput ? out : err, 2) < 0 || (input >= 0 && dup2(input, 0) < 0))
            _exit(127);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// The status stays -1 when fork fails or a signal ends the tool; a child that cannot be set up or
// executed gives 127.
ToolResult Wait(const ScratchDir& dir, pid_t pid) {
    ToolResult result;
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return result;
    if (WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    result.out = dir.Read(".stdout");
    result.err = dir.Read(".stderr");
    std::filesystem::remove(OutPath(dir));
    std::filesystem::remove(ErrPath(dir));
    return result;
}

}  // namespace

ToolResult RunTool(const ScratchDir& dir, const std::vector<std::string>& args) {
    return Wait(dir, Start(dir, args, OutPath(dir), -1));
}

ToolResult RunToolOnOneOutput(const ScratchDir& dir, const std::vector<std::string>& args) {
    return Wait(dir, Start(dir, args, OutPath(dir), -1, true));
}

void CheckToolCases(const std::vector<ToolCase>& cases) {
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        for (const auto& [name, content] : c.files)
            dir.Write(name, content);
        const ToolResult result = RunTool(dir, c.args);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, c.err);
    }
}

ToolResult RunToolWritingTo(const ScratchDir& dir, const std::vector<std::string>& args,
                            const std::string& outPath) {
    return Wait(dir, Start(dir, args, outPath, -1));
}

RunningTool::RunningTool(const ScratchDir& dir, const std::vector<std::string>& args) : dir_(dir) {
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("cannot make a pipe");
    // Without close-on-exec the tool would inherit the writing end of its own input and never see
    // that input end.
    fcntl(fds[1], F_SETFD, FD_CLOEXEC);
    pid_ = Start(dir, args, OutPath(dir), fds[0]);
    close(fds[0]);
    input_ = fds[1];
}

RunningTool::~RunningTool() {
    // The input closes first, or a tool still reading it would keep waitpid waiting for ever.
    // After Finish both members are -1 and nothing is left to do.
    if (input_ >= 0)
        close(input_);
    if (pid_ > 0)
        waitpid(pid_, nullptr, 0);
}

void RunningTool::Input(const std::string& bytes) const {
    std::string_view rest = bytes;
    // A pipe may take fewer bytes than it is offered, so the rest is offered again.
    while (!rest.empty()) {
        const ssize_t n = write(input_, rest.data(), rest.size());
        if (n <= 0)
            throw std::runtime_error("cannot feed the tool");
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::string RunningTool::OutSoFar() const {
    return dir_.Read(".stdout");
}

std::string RunningTool::ErrSoFar() const {
    return dir_.Read(".stderr");
}

void RunningTool::Pause() {
    usleep(10000);
}

ToolResult RunningTool::Finish() {
    close(input_);
    input_ = -1;
    const ToolResult result = Wait(dir_, pid_);
    pid_ = -1;
    return result;
}

}  // namespace torvex::test
