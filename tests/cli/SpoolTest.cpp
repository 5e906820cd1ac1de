// The spool that holds listing lines and JSON warnings back: records come out whole and in
// order, from memory and from its temporary file alike, and it can be used again; when the
// temporary file fails, it keeps no more and says why.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cli/Spool.h"

namespace torvex::test {
namespace {

using Records = std::vector<std::pair<std::uint64_t, std::string>>;

Records Drain(cli::Spool& spool) {
    Records out;
    EXPECT_TRUE(spool.Drain([&](std::uint64_t tag, std::string_view bytes) {
        out.emplace_back(tag, std::string(bytes));
    }));
    EXPECT_TRUE(spool.Empty());
    return out;
}

TEST(Spool, RecordsComeBackWholeAndInOrderFromMemoryAndFromDisk) {
    for (const std::size_t total : {std::size_t{10}, cli::Spool::kMemoryLimit * 3}) {
        SCOPED_TRACE(total);
        cli::Spool spool;
        Records in;
        std::size_t bytes = 0;
        for (std::uint64_t i = 0; bytes < total; ++i) {
            // Sizes that straddle the file's chunks, empty records and large ones among them,
            // one beyond the memory bound (it goes to the file as it is).
            const std::size_t size = i == 7    ? 3 * 1024 * 1024
                                     : i == 11 ? cli::Spool::kMemoryLimit + 4321
                                               : (i * 7919) % 5000;
            in.emplace_back(i << 8 | (i & 0xFF),
                            std::string(size, static_cast<char>('a' + i % 26)));
            spool.Add(in.back().first, in.back().second);
            bytes += size + 16;
        }
        EXPECT_EQ(Drain(spool), in);
        spool.Add(1, "again");
        EXPECT_EQ(Drain(spool), (Records{{1, "again"}}));
    }
}

// Records of 1000 bytes until three times the memory limit has been added. accepted: how many
// were added before the spool failed (the one whose spill failed among them), if it did.
Records Fill(cli::Spool& spool, std::size_t* accepted = nullptr) {
    Records in;
    for (std::uint64_t i = 0; in.size() * 1016 < cli::Spool::kMemoryLimit * 3; ++i) {
        in.emplace_back(i, std::string(1000, static_cast<char>('a' + i % 26)));
        spool.Add(in.back().first, in.back().second);
        if (accepted != nullptr && *accepted == 0 && spool.Error() != 0)
            *accepted = in.size();
    }
    return in;
}

// What came out is some of what went in, from the first on, and it fits within the limit
// where nothing reached the disk.
void ExpectLostAfterAPrefix(cli::Spool& spool, const Records& in, const std::string& error,
                            bool inMemory) {
    Records out;
    EXPECT_FALSE(spool.Drain([&](std::uint64_t tag, std::string_view bytes) {
        out.emplace_back(tag, std::string(bytes));
    }));
    EXPECT_EQ(spool.ErrorText(), error);
    EXPECT_FALSE(spool.Empty());
    ASSERT_LT(out.size(), in.size());
    EXPECT_TRUE(std::equal(out.begin(), out.end(), in.begin()));
    if (inMemory) {
        EXPECT_GT(out.size(), 0u);
        EXPECT_LE(out.size() * 1016, cli::Spool::kMemoryLimit + 1016);
    }
    spool.Add(1, "after");
    EXPECT_FALSE(spool.Drain([](std::uint64_t, std::string_view) { ADD_FAILURE(); }));
}

TEST(Spool, WithoutATemporaryFileKeepsWhatMemoryHoldsAndNoMore) {
    const char* before = std::getenv("TMPDIR");
    const std::string saved = before == nullptr ? "" : before;
    ::setenv("TMPDIR", "/nonexistent", 1);
    cli::Spool spool;
    const Records in = Fill(spool);
    before == nullptr ? ::unsetenv("TMPDIR") : ::setenv("TMPDIR", saved.c_str(), 1);
    ExpectLostAfterAPrefix(
        spool, in, "cannot make a temporary file in /nonexistent: No such file or directory", true);
}

// Calls add with writes to a regular file past limit bytes failing, as on a full disk.
void OnAFullDisk(rlim_t limit, const std::function<void()>& add) {
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit small = old;
    small.rlim_cur = limit;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    add();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
}

// Whether the first write to the file fails (a disk almost full) or a later one, every record
// added before the failure comes out, once and in order, those written whole from the file and
// the rest from memory; none after it.
TEST(Spool, AFailedWriteKeepsEveryRecordAddedBeforeIt) {
    for (const rlim_t limit : {rlim_t{64 * 1024}, rlim_t{cli::Spool::kMemoryLimit * 3 / 2}}) {
        SCOPED_TRACE(limit);
        cli::Spool spool;
        Records in;
        std::size_t accepted = 0;
        OnAFullDisk(limit, [&] { in = Fill(spool, &accepted); });
        ASSERT_GT(accepted, 0u);
        Records out;
        EXPECT_FALSE(spool.Drain([&](std::uint64_t tag, std::string_view bytes) {
            out.emplace_back(tag, std::string(bytes));
        }));
        EXPECT_EQ(spool.ErrorText(), "write error on a temporary file: File too large");
        EXPECT_EQ(out.size(), accepted);
        EXPECT_TRUE(std::equal(out.begin(), out.end(), in.begin()));
    }
}

// Records longer than a read come back from the file in pieces that make them up, in order,
// none longer than a read; shorter ones, and those in memory, whole. A long record cut short
// by a failed write gives no piece at all.
TEST(Spool, ALongRecordComesBackInPiecesThatMakeItUp) {
    constexpr std::size_t kRead = cli::Spool::kReadSize;
    Records in;
    for (const std::size_t size : {std::size_t{5}, kRead * 3 + 17, std::size_t{0}, kRead + 1, kRead,
                                   cli::Spool::kMemoryLimit + 5, std::size_t{3}}) {
        std::string bytes(size, 'x');
        for (std::size_t i = 0; i < size; i += 4093)
            bytes[i] = static_cast<char>('a' + in.size() + i % 26);
        in.emplace_back(in.size(), std::move(bytes));
    }
    cli::Spool spool;
    for (const auto& [tag, bytes] : in)
        spool.Add(tag, bytes);
    Records out;
    std::vector<std::size_t> pieces;
    bool inRecord = false;
    EXPECT_TRUE(spool.DrainPieces([&](const cli::Spool::Piece& piece) {
        EXPECT_EQ(piece.first, !inRecord);
        EXPECT_LE(piece.bytes.size(), kRead);
        if (piece.first) {
            out.emplace_back(piece.tag, "");
            pieces.push_back(0);
        }
        EXPECT_EQ(piece.tag, out.back().first);
        out.back().second.append(piece.bytes);
        ++pieces.back();
        inRecord = !piece.last;
    }));
    EXPECT_FALSE(inRecord);
    EXPECT_TRUE(out == in);  // not printed when it fails: megabytes
    EXPECT_EQ(pieces, (std::vector<std::size_t>{1, 4, 1, 2, 1, 5, 1}));

    cli::Spool cut;
    OnAFullDisk(cli::Spool::kMemoryLimit * 3 / 2, [&] {
        cut.Add(1, "whole");
        cut.Add(2, std::string(cli::Spool::kMemoryLimit * 2, 'y'));
    });
    std::vector<std::uint64_t> tags;
    EXPECT_FALSE(cut.DrainPieces([&](const cli::Spool::Piece& piece) {
        EXPECT_TRUE(piece.first && piece.last);
        tags.push_back(piece.tag);
    }));
    EXPECT_EQ(tags, (std::vector<std::uint64_t>{1}));
}

}  // namespace
}  // namespace torvex::test
