#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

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
    Status Save(const std::string& name, Backup backup = Backup::kKeepSource) {
        return SaveMemoryImage(dir.Path(name), memory, backup);
    }
    test::ScratchDir dir;
    Memory memory{};
};

TEST_F(BackupTest, ASourceReplacedWithoutAQuestionIsKeptAsNameTilde) {
    dir.Write("prog.asm", kSource);
    ::chmod(dir.Path("prog.asm").c_str(), 0600);
    ASSERT_TRUE(Save("prog.asm").ok());
    EXPECT_EQ(dir.Read("prog.asm"), MemoryImageText(memory));
    EXPECT_EQ(dir.Read("prog.asm~"), kSource);
    EXPECT_EQ(dir.Mode("prog.asm~"), 0600u);

    // The file is an image now: saving again keeps the source backup as it is.
    memory.Fill(0);
    ASSERT_TRUE(Save("prog.asm").ok());
    EXPECT_EQ(dir.Read("prog.asm~"), kSource);

    // The one backup goes to the next source replaced.
    dir.Write("prog.asm", "OTHER, 001\r\n");
    ASSERT_TRUE(Save("prog.asm").ok());
    EXPECT_EQ(dir.Read("prog.asm~"), "OTHER, 001\r\n");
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

TEST_F(BackupTest, ABackupThatCannotBeMadeStopsTheSave) {
    dir.Write("prog.asm", kSource);
    ::mkdir(dir.Path("prog.asm~").c_str(), 0700);  // in the way of the backup
    const Status result = Save("prog.asm");
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.Text().empty());
    EXPECT_EQ(dir.Read("prog.asm"), kSource);
}

}  // namespace
}  // namespace torvex::memfile
