// For the cases whose faults root's rights would hide (a file root reads whatever its mode, a
// folder root writes in read-only): run as root, as CI does, such a case runs this same test
// program again as the user nobody, on that case alone, and passes only if that run passes.
// Under root the case is checked too, where a skip would have counted as a pass.
//
// The program is copied into a folder of nobody's own first, since the build tree may lie
// beyond nobody's reach; LeakSanitizer's suppressions, which it must read, go with it.
#pragma once

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace torvex::test {

inline bool RunningAsRoot() {
    return ::geteuid() == 0;
}

struct UnprivilegedRun {
    bool passed = false;
    std::string output;  // the run's output, or why it could not run
};

namespace unprivileged {

// A folder owned by nobody, removed afterwards with everything in it.
class NobodysFolder {
public:
    NobodysFolder(uid_t uid, gid_t gid) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "torvex-nobody-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            return;
        if (::chown(pattern.c_str(), uid, gid) != 0) {
            ::rmdir(pattern.c_str());
            return;
        }
        path_ = pattern;
    }
    ~NobodysFolder() {
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    NobodysFolder(const NobodysFolder&) = delete;
    NobodysFolder& operator=(const NobodysFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// This process's environment for the run: nobody's home and runtime folder in the folder, and
// the suppressions file named by LSAN_OPTIONS replaced by a copy there.
inline std::vector<std::string> Environment(const std::filesystem::path& folder) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        std::string variable = *entry;
        if (variable.starts_with("HOME=") || variable.starts_with("XDG_RUNTIME_DIR="))
            continue;
        const std::string key = "suppressions=";
        if (const std::size_t at = variable.find(key);
            variable.starts_with("LSAN_OPTIONS=") && at != std::string::npos) {
            const std::size_t from = at + key.size();
            const std::size_t to = std::min(variable.find(':', from), variable.size());
            const std::filesystem::path copy = folder / "lsan.supp";
            std::error_code failed;
            std::filesystem::copy_file(variable.substr(from, to - from), copy, failed);
            variable.replace(from, to - from, copy.string());
        }
        env.push_back(std::move(variable));
    }
    env.push_back("HOME=" + folder.string());
    env.push_back("XDG_RUNTIME_DIR=" + folder.string());
    return env;
}

inline std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace unprivileged

// Runs this test program as nobody with the arguments given, which pick the one case to run.
inline UnprivilegedRun RunAsNobody(const std::vector<std::string>& arguments) {
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr)
        return {false, "there is no user nobody to run the case as"};
    const unprivileged::NobodysFolder folder(nobody->pw_uid, nobody->pw_gid);
    if (folder.Path().empty())
        return {false, std::string("cannot make a folder for nobody: ") + std::strerror(errno)};
    std::error_code failed;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
    const std::filesystem::path program = folder.Path() / self.filename();
    if (failed || !std::filesystem::copy_file(self, program, failed))
        return {false, "cannot copy " + self.string() + ": " + failed.message()};

    std::vector<std::string> args = {"setpriv",
                                     "--reuid=" + std::to_string(nobody->pw_uid),
                                     "--regid=" + std::to_string(nobody->pw_gid),
                                     "--clear-groups",
                                     "--",
                                     program.string()};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<std::string> env = unprivileged::Environment(folder.Path());
    std::vector<char*> argv = unprivileged::Pointers(args);
    std::vector<char*> envp = unprivileged::Pointers(env);

    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0)
        return {false, std::strerror(errno)};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_adddup2(&actions, output[1], 2);
    pid_t child = -1;
    const int spawned =
        ::posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    UnprivilegedRun run;
    char buffer[4096];
    for (ssize_t got; (got = ::read(output[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0)
            run.output.append(buffer, static_cast<std::size_t>(got));
        else if (errno != EINTR)
            break;
    }
    ::close(output[0]);
    if (spawned != 0)
        return {false, std::string("cannot run setpriv: ") + std::strerror(spawned)};
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    run.passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!run.passed)
        run.output = "as nobody (status " + std::to_string(status) + "):\n" + run.output;
    return run;
}

}  // namespace torvex::test
