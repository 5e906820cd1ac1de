// What a session holds of a source of one long line: the name is kept whole, and the line
// still reaches the observer whole. And what
// it notes of the words each line stores, from the count the assembler keeps, against what the
// assembler tells of every word as it stores it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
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

TEST(SessionTest, ALongNameAndItsLineAreWhole) {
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
        std::vector<std::size_t> seen;  // the lines' sizes
        ASSERT_TRUE(session.Assemble(
            [&](std::string_view line, int, std::uint64_t) { seen.push_back(line.size()); }));
        ASSERT_EQ(seen.size(), 2U);
        EXPECT_EQ(seen[1], name.size() + c.at + (c.symbol ? 1 : 0));
        const std::string_view held =
            c.symbol ? assembler.Symbols().Name(1) : assembler.Pending().Name(1);
        EXPECT_TRUE(held == name);  // not printed when it fails: it is a megabyte
        EXPECT_TRUE(reports.texts.empty());
    }
}

struct SourceCase {
    const char* name;
    std::vector<std::string> files;  // each file's text
};

std::string Lines(const std::string& line, int n) {
    std::string text;
    for (int i = 0; i < n; ++i)
        text += line + "\n";
    return text;
}

const std::vector<SourceCase> kSources = {
    {"nothing stored", {"/ only a comment\n\n   \nL,\n"}},
    {"every statement form",
     {"START, CLA\nTAD I X\nJMP .-1\nKRB 1\n'HI'\n\"'A'\"\n17\nX, 0\nTAD LATER\nLATER, 5\n"}},
    {"abandoned lines keep what they stored", {"'AB' 100000\n100000\nJMP .+100000\n"}},
    {"a text running past 377", {Lines("0", 250) + "'HELLO, WORLD'\n7\n"}},
    {"every line at 377", {Lines("0", 255) + "1\n'ABC'\n2\nCLA\n"}},
    {"a text longer than memory", {std::string(1, '\'') + std::string(600, 'Q') + "'\n"}},
    {"two files in one memory", {"CLA\nL, 'ABC'\n", "JMP L\n" + Lines("1", 300)}},
};

// Each address's line, the highest address and each line's count, as the session notes them
// and as a store observer on the same assembler sees them.
TEST(SessionTest, NotesTheWordsEachLineStoredAsTheStoresWere) {
    for (const SourceCase& c : kSources) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        std::vector<std::string> files;
        for (std::size_t i = 0; i < c.files.size(); ++i) {
            files.push_back(dir.Path("f" + std::to_string(i) + ".asm"));
            dir.Write("f" + std::to_string(i) + ".asm", c.files[i]);
        }
        Memory memory;
        Assembler assembler(memory);
        Complaints reports;
        cli::Session session(assembler, memory, files, reports, false);

        std::array<cli::LineOrigin, kMemorySize> seenOrigins{};
        int seenLast = -1;
        std::vector<int> stored;  // by the line being assembled
        assembler.SetStoreObserver([&](int address) { stored.push_back(address); });
        std::size_t file = 0;
        std::uint64_t line = 0;
        ASSERT_TRUE(session.Assemble([&](std::string_view, int first, std::uint64_t words) {
            if (session.lineCounts.size() != file) {  // the files before are done
                file = session.lineCounts.size();
                line = 0;
            }
            ++line;
            SCOPED_TRACE("file " + std::to_string(file) + " line " + std::to_string(line));
            EXPECT_EQ(words, stored.size());
            if (!stored.empty()) {
                EXPECT_EQ(first, stored.front());
            }
            for (const int address : stored) {
                seenOrigins[static_cast<std::size_t>(address)] = {file, line};
                seenLast = std::max(seenLast, address);
            }
            stored.clear();
        }));
        EXPECT_EQ(session.lastStored, seenLast);
        for (std::size_t address = 0; address < kMemorySize; ++address) {
            EXPECT_EQ(session.wordOrigins[address].file, seenOrigins[address].file) << address;
            EXPECT_EQ(session.wordOrigins[address].line, seenOrigins[address].line) << address;
        }
    }
}

}  // namespace
}  // namespace torvex::test
