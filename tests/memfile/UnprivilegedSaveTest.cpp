// Saves where the saver's rights matter: a link another user planted at the backup's name, a
// link the kernel refuses to follow (fs.protected_symlinks), a file the saver may not write.
// Run as root, the tests lay out the folders and files of three users and run the saving
// tool as nobody through setpriv, since root's own rights would hide the faults; run as
// anyone else, they run the tool as themselves and skip what needs other users.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ScratchDir.h"

namespace torvex::memfile {
namespace {

using Names = std::vector<std::string>;

const std::string kSource = "START, CLA\r\n/ a source, worth keeping\r\n";
const std::string kUntouchable = "a file that no save of this test may change\n";
constexpr uid_t kPlanter = 4242;  // who plants the links: neither root nor the saver

struct Saved {
    int status = -1;  // the tool's exit status, or -1 when it did not exit
    std::string text;
};

std::string ProtectedSymlinks() {
    std::ifstream setting("/proc/sys/fs/protected_symlinks");
    std::string value;
    setting >> value;
    return value;
}

class UnprivilegedSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::chmod(dir.Path().c_str(), 0755);  // the saver must reach the files inside
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            if (nobody == nullptr)
                GTEST_SKIP() << "there is no user nobody to save as";
            saver_ = nobody->pw_uid;
            saverGroup_ = nobody->pw_gid;
            throughSetpriv_ = true;
        } else {
            saver_ = ::geteuid();
            saverGroup_ = ::getegid();
        }
        MakeFolder("probe", 0755, saver_);
        const Saved probe = Save("probe/new.asm", "none");
        if (probe.status != 0)
            GTEST_SKIP() << "uid " << saver_ << " cannot run the saving tool here (" << probe.status
                         << "): " << probe.text;
    }

    void MakeFolder(const std::string& name, mode_t mode, uid_t owner) const {
        ::mkdir(dir.Path(name).c_str(), 0700);
        Own(name, mode, owner);
    }
    void MakeFile(const std::string& name, const std::string& bytes, mode_t mode,
                  uid_t owner) const {
        dir.Write(name, bytes);
        Own(name, mode, owner);
    }
    // A symbolic link at name to the file target, owned by the planter.
    void PlantLink(const std::string& name, const std::string& target) const {
        ::symlink(dir.Path(target).c_str(), dir.Path(name).c_str());
        ::lchown(dir.Path(name).c_str(), kPlanter, kPlanter);
    }

    // Runs the saving tool on name as the saver (a member of group too, when one is given),
    // or as this process's own user.
    Saved Save(const std::string& name, const char* backup, bool asSaver = true,
               std::optional<gid_t> group = {}) const {
        std::vector<std::string> args;
        if (asSaver && throughSetpriv_)
            args = {"setpriv", "--reuid=" + std::to_string(saver_),
                    "--regid=" + std::to_string(saverGroup_),
                    group ? "--groups=" + std::to_string(*group) : "--clear-groups", "--"};
        args.insert(args.end(), {TORVEX_SAVE_TOOL, dir.Path(name), backup});
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);

        int output[2];
        if (::pipe(output) != 0)
            return {-1, std::strerror(errno)};
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(output[1], 1);
            ::dup2(output[1], 2);
            ::close(output[0]);
            ::close(output[1]);
            ::execvp(argv[0], argv.data());
            const std::string why = std::string(argv[0]) + ": " + std::strerror(errno);
            [[maybe_unused]] const ssize_t ignored = ::write(1, why.data(), why.size());
            ::_exit(127);
        }
        ::close(output[1]);
        Saved saved;
        char buffer[4096];
        for (ssize_t got; (got = ::read(output[0], buffer, sizeof buffer)) > 0;)
            saved.text.append(buffer, static_cast<std::size_t>(got));
        ::close(output[0]);
        int status = 0;
        if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
            saved.status = WEXITSTATUS(status);
        return saved;
    }

    test::ScratchDir dir;
    uid_t saver_ = 0;
    gid_t saverGroup_ = 0;
    bool throughSetpriv_ = false;

    void Own(const std::string& name, mode_t mode, uid_t owner) const {
        if (::geteuid() == 0)
            ::chown(dir.Path(name).c_str(), owner, owner == 0 ? 0 : saverGroup_);
        ::chmod(dir.Path(name).c_str(), mode);
    }
};

// A rename would replace it; a write in place would be refused, and so is the save.
TEST_F(UnprivilegedSaveTest, AFileTheSaverMayNotWriteIsNeitherReplacedNorKept) {
    MakeFolder("mine", 0755, saver_);
    MakeFile("mine/prog.asm", kSource, 0444, saver_);
    for (const char* backup : {"none", "keep"}) {
        SCOPED_TRACE(backup);
        const Saved saved = Save("mine/prog.asm", backup);
        EXPECT_EQ(saved.status, 1);
        EXPECT_EQ(saved.text, std::strerror(EACCES));
        EXPECT_EQ(dir.Read("mine/prog.asm"), kSource);
        EXPECT_EQ(dir.Mode("mine/prog.asm"), 0444u);
        EXPECT_EQ(dir.Entries("mine"), Names{"prog.asm"});
    }
}

// In a shared sticky folder another user has put prog.asm~ as a link to a private file of the
// saver's. Only that user may replace the link there, so Save stops with the reason.
TEST_F(UnprivilegedSaveTest, ALinkPlantedAtTheBackupsNameIsNeverWrittenThrough) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "planting a link as another user needs root";
    MakeFolder("shared", 01777, 0);
    MakeFolder("home", 0700, saver_);
    MakeFile("home/private.txt", kUntouchable, 0600, saver_);
    MakeFile("shared/prog.asm", kSource, 0644, saver_);
    PlantLink("shared/prog.asm~", "home/private.txt");

    const Saved saved = Save("shared/prog.asm", "keep");
    EXPECT_EQ(dir.Read("home/private.txt"), kUntouchable);
    EXPECT_EQ(dir.Mode("home/private.txt"), 0600u);
    EXPECT_EQ(saved.status, 1);
    EXPECT_EQ(saved.text, std::string("cannot keep the backup prog.asm~: ") + std::strerror(EPERM));
    EXPECT_EQ(dir.Read("shared/prog.asm"), kSource);
    EXPECT_EQ(dir.Entries("shared"), (Names{"prog.asm", "prog.asm~"}));
}

// With fs.protected_symlinks=1 the kernel follows a link in a sticky world-writable folder
// only for the link's owner (or the folder's); the save keeps to that, for root too.
TEST_F(UnprivilegedSaveTest, ALinkTheKernelWouldNotFollowIsNotFollowed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "planting a link as another user needs root";
    if (ProtectedSymlinks() != "1")
        GTEST_SKIP() << "fs.protected_symlinks is not 1 here: the kernel follows such a link "
                        "for everyone, so there is no refusal to keep to";
    MakeFolder("shared", 01777, 0);
    MakeFolder("home", 0755, saver_);
    for (const bool asSaver : {true, false}) {
        SCOPED_TRACE(asSaver ? "the saver's file" : "root's file, saved by root");
        const std::string target = asSaver ? "home/mine.asm" : "roots.asm";
        MakeFile(target, kUntouchable, 0644, asSaver ? saver_ : 0);
        PlantLink("shared/out.asm", target);
        const Saved saved = Save("shared/out.asm", "none", asSaver);
        EXPECT_EQ(saved.status, 1);
        EXPECT_EQ(saved.text, std::strerror(EACCES));
        EXPECT_EQ(dir.Read(target), kUntouchable);
        ::unlink(dir.Path("shared/out.asm").c_str());
    }
}

// In a folder that allows no new name the source is written in place, so a second name of the
// same file is no copy of it: the save stops rather than lose the source under both names.
TEST_F(UnprivilegedSaveTest, InALockedFolderASecondNameOfTheSourceIsNoBackup) {
    MakeFolder("locked", 0755, saver_);
    MakeFile("locked/prog.asm", kSource, 0644, saver_);
    ASSERT_EQ(::link(dir.Path("locked/prog.asm").c_str(), dir.Path("locked/prog.asm~").c_str()), 0);
    Own("locked", 0555, saver_);
    const Saved saved = Save("locked/prog.asm", "keep");
    EXPECT_EQ(saved.status, 1);
    EXPECT_EQ(saved.text,
              std::string("cannot keep the backup prog.asm~: ") + std::strerror(EACCES));
    EXPECT_EQ(dir.Read("locked/prog.asm"), kSource);
    EXPECT_EQ(dir.Read("locked/prog.asm~"), kSource);
}

// A teammate's file in a group-writable folder: the saver, a member of the group, may write
// it but not give a new file to its owner. The save writes it in place, so it stays the
// owner's, in its group, with its permissions; the backup is the saver's copy in that group.
TEST_F(UnprivilegedSaveTest, ASharedFileStaysItsOwnersInItsGroup) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "a file of another user's needs root to lay out";
    constexpr gid_t kTeam = 4343;
    const std::string image = dir.Read("probe/new.asm");
    ASSERT_EQ(::mkdir(dir.Path("team").c_str(), 0700), 0);
    ASSERT_EQ(::chown(dir.Path("team").c_str(), kPlanter, kTeam), 0);
    ASSERT_EQ(::chmod(dir.Path("team").c_str(), 0775), 0);
    for (const char* backup : {"none", "keep"}) {
        SCOPED_TRACE(backup);
        dir.Write("team/team.asm", kSource);
        ASSERT_EQ(::chown(dir.Path("team/team.asm").c_str(), kPlanter, kTeam), 0);
        ASSERT_EQ(::chmod(dir.Path("team/team.asm").c_str(), 0664), 0);
        const Saved saved = Save("team/team.asm", backup, true, kTeam);
        ASSERT_EQ(saved.status, 0) << saved.text;
        struct stat after {};
        ASSERT_EQ(::stat(dir.Path("team/team.asm").c_str(), &after), 0);
        EXPECT_EQ(after.st_uid, kPlanter);
        EXPECT_EQ(after.st_gid, kTeam);
        EXPECT_EQ(after.st_mode & 07777, 0664u);
        EXPECT_EQ(dir.Read("team/team.asm"), image);
        if (std::string_view(backup) == "keep") {
            struct stat kept {};
            ASSERT_EQ(::stat(dir.Path("team/team.asm~").c_str(), &kept), 0);
            EXPECT_EQ(dir.Read("team/team.asm~"), kSource);
            EXPECT_EQ(kept.st_uid, saver_);
            EXPECT_EQ(kept.st_gid, kTeam);
            EXPECT_EQ(kept.st_mode & 07777, 0664u);
        }
    }
    EXPECT_EQ(dir.Entries("team"), (Names{"team.asm", "team.asm~"}));
}

}  // namespace
}  // namespace torvex::memfile
