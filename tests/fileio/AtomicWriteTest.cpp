#include "fileio/AtomicWrite.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "FailingOutput.h"
#include "ScratchDir.h"
#include "fileio/InPlaceWrite.h"

namespace torvex::fileio {
namespace {

using Names = std::vector<std::string>;

const std::string kOld = "the previous file, which must survive any failed save\n";
const std::string kNew(1280, '7');

class AtomicWriteTest : public ::testing::Test {
protected:
    test::ScratchDir dir;
};

TEST_F(AtomicWriteTest, CreatesANewFileWithTheUmasksPermissions) {
    const mode_t mask = ::umask(022);
    const Status result = WriteFileAtomically(dir.Path("new.asm"), kNew);
    ::umask(mask);
    ASSERT_TRUE(result.ok()) << result.Text();
    EXPECT_EQ(dir.Read("new.asm"), kNew);
    EXPECT_EQ(dir.Mode("new.asm"), 0644u);
    EXPECT_EQ(dir.Entries(), Names{"new.asm"});
}

TEST_F(AtomicWriteTest, ReplacesAFileKeepingItsPermissionsAndLeavingNoTemporary) {
    dir.Write("prog.asm", kOld);
    ::chmod(dir.Path("prog.asm").c_str(), 0640);
    const Status result = WriteFileAtomically(dir.Path("prog.asm"), kNew);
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
        const Status result = WriteFileAtomically(dir.Path(link), kNew);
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
    } cases[] = {
        {"folder", EISDIR},
        {"missing/prog.asm", ENOENT},
        {"plain/prog.asm", ENOTDIR},
        {"pipe", ENXIO},  // no reader: written to, never replaced, and never waited on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const Status result = WriteFileAtomically(dir.Path(c.target), kNew);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.Text(), std::strerror(c.reason));
        EXPECT_EQ(dir.Entries(), (Names{"folder", "pipe", "plain"}));
        EXPECT_EQ(dir.Entries("folder"), Names{});
    }
    EXPECT_EQ(dir.Read("plain"), kOld);
    struct stat st {};
    ::lstat(dir.Path("pipe").c_str(), &st);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

struct PartWay {
    const char* name;
    std::size_t writeLimit;
    bool failSync;
};
constexpr PartWay kPartWay[] = {
    {"no byte written", 0, false},
    {"half written", 640, false},
    {"all written, flush fails", 1280, true},
};

TEST_F(AtomicWriteTest, AFailurePartWayLeavesThePreviousFileWhole) {
    dir.Write("prog.asm", kOld);
    for (const PartWay& c : kPartWay) {
        SCOPED_TRACE(c.name);
        test::FailingOutput output;
        output.writeLimit = c.writeLimit;
        output.failSync = c.failSync;
        const Status result = WriteFileAtomically(dir.Path("prog.asm"), kNew, output);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.Text(), std::strerror(ENOSPC));
        EXPECT_EQ(dir.Read("prog.asm"), kOld);
        EXPECT_EQ(dir.Entries(), Names{"prog.asm"});
    }
}

TEST_F(AtomicWriteTest, InAReadOnlyFolderWritesAWritableTargetInPlace) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may create files in a read-only folder, so it never takes this way";
    ::mkdir(dir.Path("locked").c_str(), 0700);
    dir.Write("locked/prog.asm", kOld);
    ::chmod(dir.Path("locked").c_str(), 0500);

    const Status written = WriteFileAtomically(dir.Path("locked/prog.asm"), kNew);
    ASSERT_TRUE(written.ok()) << written.Text();
    EXPECT_EQ(dir.Read("locked/prog.asm"), kNew);

    const Status refused = WriteFileAtomically(dir.Path("locked/new.asm"), kNew);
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
        for (const PartWay& c : kPartWay) {
            SCOPED_TRACE(c.name);
            test::FailingOutput output;
            output.writeLimit = c.writeLimit;
            output.failSync = c.failSync;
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

}  // namespace
}  // namespace torvex::fileio
