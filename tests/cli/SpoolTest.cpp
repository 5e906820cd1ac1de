// The spool that holds listing lines and JSON warnings back: records come out whole and in
// order, from memory and from its temporary file alike, and it can be used again.
#include <gtest/gtest.h>

#include <cstdint>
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
            // Sizes that straddle the file's chunks, empty records and a large one among them.
            const std::size_t size = i == 7 ? 3 * 1024 * 1024 : (i * 7919) % 5000;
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

}  // namespace
}  // namespace torvex::test
