// The spool that holds listing lines and JSON warnings back: records come out whole and in
// order, from memory and from its temporary file alike, and it can be used again; when the
// temporary file fails, it keeps no more and says why.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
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

// Records of 1000 bytes until three times the memory limit has been added.
Records Fill(cli::Spool& spool) {
    Records in;
    for (std::uint64_t i = 0; in.size() * 1016 < cli::Spool::kMemoryLimit * 3; ++i) {
        in.emplace_back(i, std::string(1000, static_cast<char>('a' + i % 26)));
        spool.Add(in.back().first, in.back().second);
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

TEST(Spool, AFailedWriteKeepsTheWholeRecordsWrittenAndNoMore) {
    // Writes to a regular file past 1.5 times the limit fail, as on a full disk.
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit small = old;
    small.rlim_cur = cli::Spool::kMemoryLimit * 3 / 2;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    cli::Spool spool;
    const Records in = Fill(spool);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    ExpectLostAfterAPrefix(spool, in, "write error on a temporary file: File too large", false);
}

}  // namespace
}  // namespace torvex::test
