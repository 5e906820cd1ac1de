// What a session holds of a source of one long line: the name is kept in the block the reader
// gathered the line in, never copied, and the line still reaches the observer whole.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ScratchDir.h"
#include "assembler/Assembler.h"
#include "cli/Reports.h"
#include "cli/Session.h"
#include "fileio/SourceFile.h"
#include "words/Memory.h"

namespace torvex::test {
namespace {

class Complaints final : public cli::ReportSink {
public:
    void Complaint(const cli::Place&, std::string_view message) override {
        texts.emplace_back(message);
    }
    void Warning(const cli::Place&, std::string_view message) override {
        texts.emplace_back(message);
    }
    std::vector<std::string> texts;
};

TEST(SessionTest, ALongNameIsHeldInTheBlockTheLineWasReadInto) {
    const std::string name(fileio::kSourceChunkSize * 4 + 3, 'A');
    struct Case {
        const char* what;
        std::string source;
        bool symbol;
        std::size_t at;  // where the name starts in its line
    };
    const std::vector<Case> cases = {
        {"a forward reference", "0\n" + name + "\n", false, 0},
        {"a label", "0\n" + name + ",\n", true, 0},
        {"a reference after an instruction", "0\nJMP " + name, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        dir.Write("long.asm", c.source);
        const std::vector<std::string> files = {dir.Path("long.asm")};
        Memory memory{};
        Assembler assembler(memory);
        Complaints reports;
        cli::Session session(assembler, memory, files, reports, false);
        std::vector<std::string_view> seen;
        ASSERT_TRUE(session.Assemble(
            [&](std::string_view line, int, std::uint64_t) { seen.push_back(line); }));
        ASSERT_EQ(seen.size(), 2U);
        EXPECT_EQ(seen[1].size(), name.size() + c.at + (c.symbol ? 1 : 0));
        const std::string_view held =
            c.symbol ? assembler.Symbols().Name(1) : assembler.Pending().Name(1);
        EXPECT_TRUE(held == name);  // not printed when it fails: it is a megabyte
        // The very bytes the observer was shown: the table took the reader's block over.
        EXPECT_EQ(held.data(), seen[1].data() + c.at);
        EXPECT_TRUE(reports.texts.empty());
    }
}

}  // namespace
}  // namespace torvex::test
