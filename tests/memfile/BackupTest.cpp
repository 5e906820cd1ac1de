#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "FailingOutput.h"
#include "ScratchDir.h"
#include "memfile/MemoryImage.h"
#include "memfile/SaveMemoryImage.h"

namespace torvex::memfile {
namespace {

using fileio::Status;

using Names = std::vector<std::string>;

const std::string kSource = "START, CLA\r\n/ labels and comments that an image loses\r\n";

class BackupTest : public ::testing::Test {
protected:
    BackupTest() { memory.Fill(042); }
    Status Save(const std::string& name, Backup backup = Backup::kKeepSource,
                fileio::FileOutput& output = fileio::SystemFileOutput()) {
        return SaveMemoryImage(dir.Path(name), memory, backup, output);
    }
    ino_t Inode(const std::string& name) const {
        struct stat st {};
        return ::lstat(dir.Path(name).c_str(), &st) == 0 ? st.st_ino : 0;
    }
    test::ScratchDir dir;
    Memory memory{};
};

TEST_F(BackupTest, ASourceReplacedWithoutAQuestionIsKeptAsNameTilde) {
    dir.Write("prog.asm", kSource);
    ::chmod(dir.Path("prog.asm").c_str(), 0600);
    const ino_t source = Inode("prog.asm");
    ASSERT_TRUE(Save("prog.asm").ok());
    EXPECT_EQ(dir.Read("prog.asm"), MemoryImageText(memory));
    EXPECT_EQ(dir.Read("prog.asm~"), kSource);
    EXPECT_EQ(dir.Mode("prog.asm~"), 0600u);
    // The old file itself under a second name: a large source is never read or copied.
    EXPECT_EQ(Inode("prog.asm~"), source);
    EXPECT_EQ(dir.Entries(), (Names{"prog.asm", "prog.asm~"}));

    // The file is an image now: saving again keeps the source backup as it is.
    memory.Fill(0);
    ASSERT_TRUE(Save("prog.asm").ok());
    EXPECT_EQ(dir.Read("prog.asm~"), kSource);

    // The one backup goes to the next source replaced.
    dir.Write("prog.asm", "OTHER, 001\r\n");
    ASSERT_TRUE(Save("prog.asm").ok());
    EXPECT_EQ(dir.Read("prog.asm~"), "OTHER, 001\r\n");
}

// A source whose name is as long as a name may be has no room for the "~": the save fails
// before anything changes, and says why and what to do.
TEST_F(BackupTest, ABackupNameTooLongSaysToSaveUnderAShorterName) {
    const std::string name = std::string(255 - 4, 'n') + ".asm";
    dir.Write(name, kSource);
    EXPECT_EQ(Save(name).Text(), "cannot keep the backup " + name +
                                     "~: its name would be too long; use Save As to save under "
                                     "a shorter name");
    EXPECT_EQ(dir.Read(name), kSource);
    EXPECT_EQ(dir.Entries(), (Names{name}));
}

TEST_F(BackupTest, NothingWorthKeepingMakesNoBackup) {
    dir.Write("image.asm", MemoryImageText(Memory{}));
    dir.Write("empty.asm", "");
    dir.Write("asked.asm", kSource);
    ASSERT_TRUE(Save("image.asm").ok());
    ASSERT_TRUE(Save("empty.asm").ok());
    ASSERT_TRUE(Save("new.asm").ok());
    ASSERT_TRUE(Save("asked.asm", Backup::kNone).ok());
    EXPECT_EQ(dir.Entries(), (Names{"asked.asm", "empty.asm", "image.asm", "new.asm"}));
    EXPECT_EQ(dir.Read("asked.asm"), MemoryImageText(memory));
}

TEST_F(BackupTest, TheBackupLiesBesideTheFileALinkLeadsTo) {
    ::mkdir(dir.Path("real").c_str(), 0700);
    dir.Write("real/prog.asm", kSource);
    ::symlink("real/prog.asm", dir.Path("link.asm").c_str());
    ASSERT_TRUE(Save("link.asm").ok());
    EXPECT_EQ(dir.Read("real/prog.asm~"), kSource);
    EXPECT_EQ(dir.Read("real/prog.asm"), MemoryImageText(memory));
    EXPECT_EQ(dir.Entries(), (Names{"link.asm", "real"}));
}

// The reason names what failed: not the file saved, but its backup.
TEST_F(BackupTest, ABackupThatCannotBeMadeStopsTheSaveAndIsNamed) {
    dir.Write("prog.asm", kSource);
    ::mkdir(dir.Path("prog.asm~").c_str(), 0700);  // in the way of the backup
    const Status result = Save("prog.asm");
    EXPECT_EQ(result.Text(),
              std::string("cannot keep the backup prog.asm~: ") + std::strerror(EISDIR));
    EXPECT_EQ(result.Errno(), EISDIR);
    EXPECT_EQ(dir.Read("prog.asm"), kSource);
}

// A link someone made at NAME~ leads to another file of the user's: the backup replaces the
// link and never writes through it.
TEST_F(BackupTest, ALinkAtTheBackupsNameIsReplacedNeverWrittenThrough) {
    const std::string other = "another file of the user's, which no save may touch\n";
    dir.Write("prog.asm", kSource);
    dir.Write("other.txt", other);
    ::chmod(dir.Path("other.txt").c_str(), 0600);
    ::symlink(dir.Path("other.txt").c_str(), dir.Path("prog.asm~").c_str());
    ASSERT_TRUE(Save("prog.asm").ok());
    EXPECT_EQ(dir.Read("other.txt"), other);
    EXPECT_EQ(dir.Mode("other.txt"), 0600u);
    struct stat backup {};
    ASSERT_EQ(::lstat(dir.Path("prog.asm~").c_str(), &backup), 0);
    EXPECT_TRUE(S_ISREG(backup.st_mode));
    EXPECT_EQ(dir.Read("prog.asm~"), kSource);
}

// A file whose link count is full cannot get a second name (EMLINK), as on a file system
// without hard links: the backup is a copy then, written as a new file and renamed, so a full
// disk part-way through it leaves everything as it was.
TEST_F(BackupTest, WhereLinksAreRefusedTheBackupIsACopy) {
    dir.Write("prog.asm", kSource);
    ::chmod(dir.Path("prog.asm").c_str(), 0640);
    ::mkdir(dir.Path("links").c_str(), 0700);
    constexpr int kMostLinksTried = 70000;  // ext4 allows 65000
    int links = 0;
    while (links < kMostLinksTried &&
           ::link(dir.Path("prog.asm").c_str(),
                  dir.Path("links/" + std::to_string(links)).c_str()) == 0)
        ++links;
    if (links == kMostLinksTried || errno != EMLINK)
        GTEST_SKIP() << "this file system gave no EMLINK after " << links
                     << " links: " << std::strerror(errno);

    test::FailingOutput full;
    full.writeLimit = kImageSize + kSource.size() / 2;  // the image fits, the copy does not
    EXPECT_EQ(Save("prog.asm", Backup::kKeepSource, full).Text(),
              std::string("cannot keep the backup prog.asm~: ") + std::strerror(ENOSPC));
    EXPECT_EQ(dir.Read("prog.asm"), kSource);
    EXPECT_EQ(dir.Entries(), (Names{"links", "prog.asm"}));

    const ino_t source = Inode("prog.asm");
    ASSERT_TRUE(Save("prog.asm").ok());
    EXPECT_EQ(dir.Read("prog.asm"), MemoryImageText(memory));
    EXPECT_EQ(dir.Read("prog.asm~"), kSource);
    EXPECT_EQ(dir.Mode("prog.asm~"), 0640u);
    EXPECT_NE(Inode("prog.asm~"), source);
    EXPECT_EQ(dir.Entries(), (Names{"links", "prog.asm", "prog.asm~"}));
}

}  // namespace
}  // namespace torvex::memfile
