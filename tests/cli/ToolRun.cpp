#include "ToolRun.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace torvex::test {

ToolResult RunTool(const ScratchDir& dir, const std::vector<std::string>& args) {
    // Output goes to files rather than pipes, so a long trace cannot block the tool.
    const std::string outPath = dir.Path(".stdout");
    const std::string errPath = dir.Path(".stderr");
    std::vector<char*> argv;
    std::string program = TORVEX_ASM;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string& arg : copies)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0 || chdir(dir.Path().c_str()) != 0 || dup2(out, 1) < 0 ||
            dup2(err, 2) < 0)
            _exit(127);
        execv(argv[0], argv.data());
        _exit(127);
    }
    ToolResult result;
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return result;
    if (WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    result.out = dir.Read(".stdout");
    result.err = dir.Read(".stderr");
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return result;
}

}  // namespace torvex::test
