#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "ScratchDir.h"
#include "SplitLines.h"
#include "fileio/FileDescriptor.h"
#include "fileio/SourceFile.h"

namespace torvex::fileio {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;
using Lines = std::vector<std::string>;
using test::SplitLines;

class SourceFileTest : public testing::Test {
protected:
    // A file of its own for each source, so that no read sees an earlier one.
    std::string Write(const std::string& bytes) {
        const std::string name = "f" + std::to_string(files_++) + ".asm";
        dir_.Write(name, bytes);
        return dir_.Path(name);
    }

    static Lines Read(const std::string& path, SourceRead* result = nullptr,
                      SourceKind kind = SourceKind::kAnyReadable) {
        Lines lines;
        const SourceRead r = ReadSourceLines(
            path, [&](std::string_view line) { lines.emplace_back(line); }, kind);
        if (result != nullptr)
            *result = r;
        return lines;
    }

    test::ScratchDir dir_;
    int files_ = 0;
};

struct SplitCase {
    std::string bytes;
    Lines lines;
};

const std::vector<SplitCase> kSplitCases = {
    {"", {}},
    {"A\rB\r", {"A", "B"}},
    {"A\nB\n", {"A", "B"}},
    {"A\r\nB\r\n", {"A", "B"}},
    {"A\r\nB\rC\nD", {"A", "B", "C", "D"}},
    {"no terminator", {"no terminator"}},
    {"\r", {""}},
    {"\n\r", {"", ""}},
    {"\r\r\n\n", {"", "", ""}},
    {"\r\n\r\n", {"", ""}},
    {"A\n\rB", {"A", "", "B"}},
    {"\0\x80\xff\t\r\0"s, {"\0\x80\xff\t"s, "\0"s}},
    // Lines of every length up to past the 64-byte blocks line ends are found in, with each
    // end of each kind, so that ends, and the two bytes of a CR LF, fall on every side of a
    // block's edge.
    [] {
        SplitCase c;
        for (std::size_t length = 0; length <= 70; ++length) {
            c.lines.emplace_back(length, static_cast<char>('a' + length % 26));
            c.bytes += c.lines.back() + (length % 3 == 0 ? "\n" : length % 3 == 1 ? "\r\n" : "\r");
        }
        return c;
    }(),
};

// Every case cut at every place, and fed a byte at a time: the chunks make no difference.
TEST(LineSplitterTest, LinesDoNotDependOnTheChunks) {
    for (const SplitCase& c : kSplitCases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        const std::string_view bytes(c.bytes);
        for (std::size_t cut = 0; cut <= c.bytes.size(); ++cut)
            EXPECT_EQ(SplitLines({bytes.substr(0, cut), {}, bytes.substr(cut)}), c.lines)
                << "cut at " << cut;
        std::vector<std::string_view> single;
        for (std::size_t i = 0; i < bytes.size(); ++i)
            single.push_back(bytes.substr(i, 1));
        EXPECT_EQ(SplitLines(single), c.lines) << "a byte at a time";
    }
}

// A line that spans several chunks, a long one among them, is handed over whole, and the lines
// after it are as before.
TEST(LineSplitterTest, ALineSpanningChunksIsWhole) {
    const std::string longLine(kSourceChunkSize * 3, 'A');
    const Lines lines = SplitLines({"AB"sv, "CD\nEF\nG"sv, "H\r"sv, "\nIJ"sv,
                                    std::string_view(longLine).substr(0, 10),
                                    std::string_view(longLine).substr(10), "\nK\nL"sv});
    EXPECT_TRUE(lines == (Lines{"ABCD", "EF", "GH", "IJ" + longLine, "K", "L"}));
}

TEST_F(SourceFileTest, ReadsEveryKindOfLineEnd) {
    for (const SplitCase& c : kSplitCases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        SourceRead result;
        EXPECT_EQ(Read(Write(c.bytes), &result), c.lines);
        EXPECT_TRUE(result.opened);
        EXPECT_TRUE(result.status.ok());
        EXPECT_EQ(result.status.Text(), "");
    }
}

// A UTF-8 byte-order mark is dropped as the file's first three bytes, and nowhere else.
TEST_F(SourceFileTest, AByteOrderMarkIsSkippedAtTheStartOnly) {
    const std::string mark = "\xEF\xBB\xBF";
    const std::vector<SplitCase> cases = {
        {mark + "001\r\n002", {"001", "002"}},
        {mark, {}},
        {mark + "\n", {""}},
        {mark + mark + "A", {mark + "A"}},
        {"\n" + mark, {"", mark}},
        {"A" + mark, {"A" + mark}},
        {"\xEF\xBB", {"\xEF\xBB"}},
        {"\xEF\xBB"
         "A\n",
         {"\xEF\xBB"
          "A"}},
        {"\xEF", {"\xEF"}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(Read(Write(c.bytes)), c.lines);
    }
}

// A stream whose reads cut the mark still loses it: each byte is read before the next is
// written.
TEST_F(SourceFileTest, AByteOrderMarkCutAcrossReadsIsSkipped) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const FileDescriptor reader(ends[0]);
    std::thread writer([out = FileDescriptor(ends[1])] {
        for (const char ch :
             "\xEF\xBB\xBF"
             "001\n"s) {
            if (::write(out.Get(), &ch, 1) != 1)
                return;
            int waiting = 1;
            for (int i = 0; i < 2000 && waiting > 0; ++i) {
                if (::ioctl(out.Get(), FIONREAD, &waiting) != 0)
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    });
    SourceRead result;
    const Lines lines = Read("/dev/fd/" + std::to_string(reader.Get()), &result);
    writer.join();
    EXPECT_EQ(lines, Lines{"001"});
    EXPECT_TRUE(result.status.ok());
}

// A CR as the last byte of one read and its LF as the first of the next.
TEST_F(SourceFileTest, CrLfSplitAcrossReadsIsOneLineEnd) {
    const std::string first(kSourceChunkSize - 1, 'A');
    const std::string longLine(3 * kSourceChunkSize + 17, 'B');
    EXPECT_EQ(Read(Write(first + "\r\n" + longLine + "\r\nC")), (Lines{first, longLine, "C"}));
    EXPECT_EQ(Read(Write(first + "\r\r\n")), (Lines{first, ""}));
    EXPECT_EQ(Read(Write(std::string(kSourceChunkSize, 'A') + "\nX")),
              (Lines{std::string(kSourceChunkSize, 'A'), "X"}));
}

TEST_F(SourceFileTest, FileThatCannotBeOpenedGivesTheSystemsReason) {
    SourceRead result;
    EXPECT_EQ(Read(dir_.Path("missing.asm"), &result), Lines{});
    EXPECT_FALSE(result.opened);
    EXPECT_EQ(result.status.Text(), std::strerror(ENOENT));

    EXPECT_EQ(Read(dir_.Path(), &result), Lines{});
    EXPECT_FALSE(result.opened);
    EXPECT_EQ(result.status.Text(), std::strerror(EISDIR));
}

// The process's own memory opens, but reading it at address 0 fails.
TEST_F(SourceFileTest, ReadErrorIsReported) {
    SourceRead result;
    EXPECT_EQ(Read("/proc/self/mem", &result), Lines{});
    if (!result.opened)
        GTEST_SKIP() << "/proc/self/mem: " << result.status.Text();
    EXPECT_TRUE(result.opened);
    EXPECT_FALSE(result.status.ok());
    EXPECT_EQ(result.status.Text(), std::strerror(EIO));
}

// torvex-asm reads pipes (process substitution); the window refuses them unopened.
TEST_F(SourceFileTest, APipeIsReadUnlessRegularFilesOnlyAreAsked) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const FileDescriptor reader(ends[0]);
    FileDescriptor writer(ends[1]);
    ASSERT_EQ(::write(writer.Get(), "001\r\n002", 8), 8);
    writer.Close();
    const std::string name = "/dev/fd/" + std::to_string(reader.Get());
    SourceRead result;
    EXPECT_EQ(Read(name, &result, SourceKind::kRegularFile), Lines{});
    EXPECT_FALSE(result.opened);
    EXPECT_EQ(result.status.Text(), "Not a regular file: a named pipe (FIFO)");
    EXPECT_EQ(Read(name, &result), (Lines{"001", "002"}));
    EXPECT_TRUE(result.status.ok());
}

// No input exhausts memory: a file beyond the bound is refused unread, and an endless stream
// (one line that never ends) is read up to the bound and then refused.
TEST_F(SourceFileTest, NoSourceIsReadBeyond256MiB) {
    const std::string huge = Write("");
    ASSERT_EQ(::truncate(huge.c_str(), static_cast<off_t>(kMaxSourceSize) + 1), 0);  // sparse
    const std::string tooLarge = "The file is larger than 256 MiB, too large for a source";
    SourceRead result;
    EXPECT_EQ(Read(huge, &result), Lines{});
    EXPECT_FALSE(result.opened);
    EXPECT_EQ(result.status.Text(), tooLarge);

    EXPECT_EQ(Read("/dev/zero", &result), Lines{});
    EXPECT_TRUE(result.opened);
    EXPECT_EQ(result.status.Text(), tooLarge);
}

}  // namespace
}  // namespace torvex::fileio
