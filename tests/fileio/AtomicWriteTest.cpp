#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "FailingOutput.h"
#include "ScratchDir.h"
#include "Unprivileged.h"
#include "fileio/InPlaceWrite.h"
#include "fileio/ReplaceTarget.h"

namespace torvex::fileio {
namespace {

using Names = std::vector<std::string>;

const std::string kOld = "the previous file, which must survive any failed save\n";
const std::string kNew(1280, '7');

class AtomicWriteTest : public ::testing::Test {
protected:
    // Writes kNew as the file at name, as every save does.
    Status Replace(const std::string& name, FileOutput& output = SystemFileOutput()) const {
        return ReplaceTarget(dir.Path(name)).Replace(kNew, output);
    }
    test::ScratchDir dir;
};

// Where a save is cut short: once so many bytes are written, or at the sync.
struct Cut {
    const char* name;
    std::size_t bytes;
    bool atSync;
};
constexpr Cut kCuts[] = {
    {"before the first byte", 0, false},
    {"half written", 640, false},
    {"all written, at the sync", SIZE_MAX, true},
};

// A disk that fills up at the cut: the writes beyond it, or the sync, fail with ENOSPC.
test::FailingOutput FullAt(const Cut& cut) {
    test::FailingOutput output;
    output.writeLimit = cut.bytes;
    output.failSync = cut.atSync;
    return output;
}

// Kills its own process at the cut: a save cut short as by kill -9 or a power cut.
class KillingOutput final : public FileOutput {
public:
    explicit KillingOutput(const Cut& cut) : left_(cut.bytes), atSync_(cut.atSync) {}

    ssize_t Write(int fd, const char* data, std::size_t size) override {
        return Count(::write(fd, data, Allowed(size)));
    }
    ssize_t WriteAt(int fd, const char* data, std::size_t size, off_t offset) override {
        return Count(::pwrite(fd, data, Allowed(size), offset));
    }
    int Sync(int fd) override {
        if (atSync_)
            ::raise(SIGKILL);
        return ::fsync(fd);
    }

private:
    std::size_t Allowed(std::size_t size) {
        if (left_ == 0)
            ::raise(SIGKILL);
        return std::min(size, left_);
    }
    ssize_t Count(ssize_t n) {
        if (n > 0)
            left_ -= static_cast<std::size_t>(n);
        return n;
    }

    std::size_t left_;
    bool atSync_;
};

// Runs work in a child process and returns its wait status.
int InChild(const std::function<int()>& work) {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(work());
    int status = -1;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    return status;
}

bool KilledBySigkill(int status) {
    return status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST_F(AtomicWriteTest, CreatesANewFileWithTheUmasksPermissions) {
    const mode_t mask = ::umask(022);
    const Status result = Replace("new.asm");
    ::umask(mask);
    ASSERT_TRUE(result.ok()) << result.Text();
    EXPECT_EQ(dir.Read("new.asm"), kNew);
    EXPECT_EQ(dir.Mode("new.asm"), 0644u);
    EXPECT_EQ(dir.Entries(), Names{"new.asm"});
}

TEST_F(AtomicWriteTest, ReplacesAFileKeepingItsPermissionsAndLeavingNoTemporary) {
    dir.Write("prog.asm", kOld);
    ::chmod(dir.Path("prog.asm").c_str(), 0640);
    const Status result = Replace("prog.asm");
    ASSERT_TRUE(result.ok()) << result.Text();
    EXPECT_EQ(dir.Read("prog.asm"), kNew);
    EXPECT_EQ(dir.Mode("prog.asm"), 0640u);
    EXPECT_EQ(dir.Entries(), Names{"prog.asm"});
}

TEST_F(AtomicWriteTest, WritesThroughSymbolicLinksAndKeepsThem) {
    ::mkdir(dir.Path("real").c_str(), 0700);
    dir.Write("real/prog.asm", kOld);
    ::symlink("real/prog.asm", dir.Path("near").c_str());  // relative to the link's folder
    ::symlink(dir.Path("near").c_str(), dir.Path("far").c_str());
    ::symlink("real/missing.asm", dir.Path("dangling").c_str());

    for (const char* link : {"far", "dangling"}) {
        SCOPED_TRACE(link);
        const Status result = Replace(link);
        ASSERT_TRUE(result.ok()) << result.Text();
        struct stat st {};
        ASSERT_EQ(::lstat(dir.Path(link).c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
    }
    EXPECT_EQ(dir.Read("real/prog.asm"), kNew);
    EXPECT_EQ(dir.Read("real/missing.asm"), kNew);
    EXPECT_EQ(dir.Entries("real"), (Names{"missing.asm", "prog.asm"}));
}

TEST_F(AtomicWriteTest, FailsWithTheSystemsReasonAndTouchesNothing) {
    ::mkdir(dir.Path("folder").c_str(), 0700);
    dir.Write("plain", kOld);
    ::mkfifo(dir.Path("pipe").c_str(), 0600);
    const struct {
        const char* target;
        int reason;
        std::string what = {};  // before the system's reason
    } cases[] = {
        {"folder", EISDIR},
        {"missing/prog.asm", ENOENT},
        {"plain/prog.asm", ENOTDIR},
        // No reader: written to, never replaced, and never waited on.
        {"pipe", ENXIO, "cannot write to the pipe pipe, which nothing reads: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const Status result = Replace(c.target);
        EXPECT_EQ(result.Errno(), c.reason);
        EXPECT_EQ(result.Text(), c.what + std::strerror(c.reason));
        EXPECT_EQ(dir.Entries(), (Names{"folder", "pipe", "plain"}));
        EXPECT_EQ(dir.Entries("folder"), Names{});
    }
    EXPECT_EQ(dir.Read("plain"), kOld);
    struct stat st {};
    ::lstat(dir.Path("pipe").c_str(), &st);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(AtomicWriteTest, AFailurePartWayLeavesThePreviousFileWhole) {
    dir.Write("prog.asm", kOld);
    for (const Cut& c : kCuts) {
        SCOPED_TRACE(c.name);
        test::FailingOutput output = FullAt(c);
        const Status result = Replace("prog.asm", output);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.Text(), std::strerror(ENOSPC));
        EXPECT_EQ(dir.Read("prog.asm"), kOld);
        EXPECT_EQ(dir.Entries(), Names{"prog.asm"});
    }
}

// The kernel makes the file a dangling link names before it is written; a failed write takes
// it away again.
TEST_F(AtomicWriteTest, AFailureThroughADanglingLinkLeavesNoFileAtItsEnd) {
    ::mkdir(dir.Path("real").c_str(), 0700);
    ::symlink("real/missing.asm", dir.Path("dangling").c_str());
    for (const Cut& c : kCuts) {
        SCOPED_TRACE(c.name);
        test::FailingOutput output = FullAt(c);
        EXPECT_EQ(Replace("dangling", output).Text(), std::strerror(ENOSPC));
        EXPECT_EQ(dir.Entries("real"), Names{});
    }
}

TEST_F(AtomicWriteTest, AKilledSaveLeavesNothingBehind) {
    for (const bool existing : {true, false}) {
        for (const Cut& kill : kCuts) {
            SCOPED_TRACE(std::string(kill.name) + (existing ? ", over a file" : ", a new file"));
            if (existing)
                dir.Write("prog.asm", kOld);
            else
                ::unlink(dir.Path("prog.asm").c_str());
            const int status = InChild([&] {
                KillingOutput output(kill);
                return Replace("prog.asm", output).ok() ? 0 : 1;
            });
            ASSERT_TRUE(KilledBySigkill(status)) << status;
            EXPECT_EQ(dir.Entries(), existing ? Names{"prog.asm"} : Names{});
            EXPECT_EQ(dir.Read("prog.asm"), existing ? kOld : "");
        }
    }
}

// Unnamed files are named through /proc; without it a hidden temporary file serves, and a
// failure removes it. Links are still followed, the kernel having opened the file first.
TEST_F(AtomicWriteTest, WithoutProcAHiddenTemporaryServesAndIsRemovedOnFailure) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "hiding /proc takes a mount namespace of one's own, which needs root";
    dir.Write("prog.asm", kOld);
    ::symlink("prog.asm", dir.Path("link").c_str());
    const auto withoutProc = [&](std::size_t writeLimit) {
        return InChild([&] {
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("none", "/proc", "tmpfs", 0, nullptr) != 0)
                return 3;
            test::FailingOutput output;
            output.writeLimit = writeLimit;
            const Status result = Replace("link", output);
            return result.ok() ? 0 : result.Errno() == ENOSPC ? 1 : 2;
        });
    };

    const int failed = withoutProc(640);
    if (WIFEXITED(failed) && WEXITSTATUS(failed) == 3)
        GTEST_SKIP() << "no mount namespace to hide /proc in: " << std::strerror(errno);
    ASSERT_TRUE(WIFEXITED(failed) && WEXITSTATUS(failed) == 1) << failed;
    EXPECT_EQ(dir.Read("prog.asm"), kOld);
    EXPECT_EQ(dir.Entries(), (Names{"link", "prog.asm"}));

    const int written = withoutProc(SIZE_MAX);
    ASSERT_TRUE(WIFEXITED(written) && WEXITSTATUS(written) == 0) << written;
    EXPECT_EQ(dir.Read("prog.asm"), kNew);
    EXPECT_EQ(dir.Entries(), (Names{"link", "prog.asm"}));
    struct stat link {};
    ASSERT_EQ(::lstat(dir.Path("link").c_str(), &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode));
}

TEST_F(AtomicWriteTest, InAReadOnlyFolderWritesAWritableTargetInPlace) {
    if (test::RunningAsRoot()) {
        // Root may create files in a read-only folder, so it never takes this way: nobody does.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const test::UnprivilegedRun run = test::RunAsNobody(
            {std::string("--gtest_filter=") + info->test_suite_name() + '.' + info->name()});
        EXPECT_TRUE(run.passed) << run.output;
        return;
    }
    ::mkdir(dir.Path("locked").c_str(), 0700);
    dir.Write("locked/prog.asm", kOld);
    ::chmod(dir.Path("locked").c_str(), 0500);

    const Status written = Replace("locked/prog.asm");
    ASSERT_TRUE(written.ok()) << written.Text();
    EXPECT_EQ(dir.Read("locked/prog.asm"), kNew);

    const Status refused = Replace("locked/new.asm");
    EXPECT_EQ(refused.Text(), std::strerror(EACCES));
    EXPECT_EQ(dir.Entries("locked"), Names{"prog.asm"});
}

// The in-place way itself, which root's rights never lead to through a folder.
TEST_F(AtomicWriteTest, InPlaceWriteReplacesTheFileItselfOrPutsTheOldBytesBack) {
    const std::string longer(3000, 'x');
    for (const std::string& old : {kOld, longer}) {
        SCOPED_TRACE(old.size());
        dir.Write("prog.asm", old);
        struct stat before {};
        ::stat(dir.Path("prog.asm").c_str(), &before);
        for (const Cut& c : kCuts) {
            SCOPED_TRACE(c.name);
            test::FailingOutput output = FullAt(c);
            EXPECT_EQ(WriteInPlace(dir.Path("prog.asm"), kNew, output).Text(),
                      std::strerror(ENOSPC));
            EXPECT_EQ(dir.Read("prog.asm"), old);
        }
        ASSERT_TRUE(WriteInPlace(dir.Path("prog.asm"), kNew, SystemFileOutput()).ok());
        EXPECT_EQ(dir.Read("prog.asm"), kNew);
        struct stat after {};
        ::stat(dir.Path("prog.asm").c_str(), &after);
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
}

// The one write that is not atomic: killed before its one write the file is the old one, and
// at the sync (the truncation done) it is the new one; only between the two can they mix.
TEST_F(AtomicWriteTest, AKilledWriteInPlaceMixesOldAndNewOnlyBetweenWriteAndTruncation) {
    const std::string longer(3000, 'x');
    for (const Cut& kill : {kCuts[0], kCuts[2]}) {
        SCOPED_TRACE(kill.name);
        dir.Write("prog.asm", longer);
        const int status = InChild([&] {
            KillingOutput output(kill);
            return WriteInPlace(dir.Path("prog.asm"), kNew, output).ok() ? 0 : 1;
        });
        ASSERT_TRUE(KilledBySigkill(status)) << status;
        EXPECT_EQ(dir.Read("prog.asm"), kill.atSync ? kNew : longer);
    }
}

// Beyond kRollbackSize only the bytes the write covers are kept: a failure before the
// truncation still leaves the file whole, and after it the new content stays, never a mix.
TEST_F(AtomicWriteTest, InPlaceWriteOverALargeFileKeepsOnlyWhatItCovers) {
    const std::string large(kRollbackSize + 1, 'x');
    for (const Cut& c : kCuts) {
        SCOPED_TRACE(c.name);
        dir.Write("big.asm", large);
        test::FailingOutput output = FullAt(c);
        EXPECT_EQ(WriteInPlace(dir.Path("big.asm"), kNew, output).Text(), std::strerror(ENOSPC));
        const std::string now = dir.Read("big.asm");
        EXPECT_TRUE(now == (c.atSync ? kNew : large)) << now.size() << " bytes";
    }
}

}  // namespace
}  // namespace torvex::fileio
