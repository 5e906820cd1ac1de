// Runs every golden/*.asm through one assembler. Each line may carry its expectations after
// "/=" (removed before the line is assembled), separated by ";", addresses and words octal:
//   AAA:WWW [AAA:WWW ...]   the words the line stores, in order
//   AAA->WWW                the word at AAA once the line is done (a completed reference)
//   ! MESSAGE               a report the line makes, in order
//   lc NNN                  the location counter after the line
// A line with no "AAA:WWW" must store nothing, one with no "!" must report nothing, and
// anything else after "/=" fails the test. A line holding only "/= open" starts the next
// file in the same assembler, as a second Open command would.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "AssemblerFixture.h"
#include "fileio/SourceFile.h"

namespace torvex::test {
namespace {

struct Expectations {
    std::vector<Store> stores;
    std::vector<Store> words;
    std::vector<std::string> reports;
    std::optional<int> lc;
    bool open = false;
};

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

std::optional<int> Octal(const std::string& text) {
    if (text.empty() || text.find_first_not_of("01234567") != std::string::npos)
        return std::nullopt;
    return std::stoi(text, nullptr, 8);
}

// One "AAA:WWW" or "AAA->WWW" pair.
std::optional<Store> Pair(const std::string& item, const std::string& separator) {
    const auto at = item.find(separator);
    if (at == std::string::npos)
        return std::nullopt;
    const auto address = Octal(item.substr(0, at));
    const auto word = Octal(item.substr(at + separator.size()));
    if (!address || !word)
        return std::nullopt;
    return Store{*address, *word};
}

// False on an annotation it does not know.
bool Parse(const std::string& annotation, Expectations& e) {
    std::stringstream items(annotation);
    std::string item;
    int count = 0;
    while (std::getline(items, item, ';')) {
        ++count;
        item = Trim(item);
        if (item == "open") {
            e.open = true;
        } else if (item.starts_with("!")) {
            e.reports.push_back(Trim(item.substr(1)));
        } else if (item.starts_with("lc ")) {
            e.lc = Octal(Trim(item.substr(3)));
            if (!e.lc)
                return false;
        } else if (item.find("->") != std::string::npos) {
            const auto word = Pair(item, "->");
            if (!word)
                return false;
            e.words.push_back(*word);
        } else {
            std::stringstream pairs(item);
            std::string pair;
            while (pairs >> pair) {
                const auto store = Pair(pair, ":");
                if (!store)
                    return false;
                e.stores.push_back(*store);
            }
            if (e.stores.empty())
                return false;
        }
    }
    return count > 0;
}

void RunGolden(const std::filesystem::path& file) {
    Recorder r;
    std::string fileErrors;  // what LoadErrors must hold for the file so far
    int lineNumber = 0;
    const fileio::SourceRead read = fileio::ReadSourceLines(file, [&](std::string_view raw) {
        ++lineNumber;
        SCOPED_TRACE(file.filename().string() + ":" + std::to_string(lineNumber));
        std::string line(raw);
        Expectations e;
        if (const auto marker = line.find("/="); marker != std::string::npos) {
            if (!Parse(line.substr(marker + 2), e))
                ADD_FAILURE() << "unrecognised annotation: " << line.substr(marker);
            line.resize(marker);
            line.erase(line.find_last_not_of(" \t") + 1);
        }
        if (e.open) {
            EXPECT_TRUE(line.empty()) << "\"open\" stands on a line of its own";
            r.Forget();
            fileErrors.clear();
            return;
        }
        r.stores.clear();
        r.reports.clear();
        r.assembler.AssembleLine(line);
        EXPECT_EQ(r.stores, e.stores) << line;
        EXPECT_EQ(r.reports, e.reports) << line;
        for (const Store& w : e.words)
            EXPECT_EQ((Store{w.address, r.Word(w.address)}), w) << line;
        if (e.lc) {
            EXPECT_EQ(r.assembler.LocationCounter(), *e.lc) << line;
        }
        for (const std::string& message : e.reports)
            fileErrors.append(line).append("\r>").append(message).append("\r");
        EXPECT_EQ(r.assembler.LoadErrors(), fileErrors) << line;
    });
    ASSERT_TRUE(read.opened) << read.status.Text();
    EXPECT_GT(lineNumber, 0);
}

TEST(GoldenTest, SourcesAssembleAsAnnotated) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TORVEX_GOLDEN_DIR)) {
        if (entry.path().extension() != ".asm")
            continue;
        ++files;
        RunGolden(entry.path());
    }
    EXPECT_GT(files, 0);
}

// The harness itself: an expectation it cannot read must fail, not pass unnoticed.
TEST(GoldenTest, UnknownAnnotationIsRejected) {
    Expectations e;
    EXPECT_TRUE(Parse(" 000:350 001:041 ; 002->003 ; ! Operand x ; lc 004", e));
    EXPECT_EQ(e.stores, (std::vector<Store>{{0, 0350}, {1, 041}}));
    EXPECT_EQ(e.words, (std::vector<Store>{{2, 3}}));
    EXPECT_EQ(e.reports, (std::vector<std::string>{"Operand x"}));
    EXPECT_EQ(e.lc, 4);
    for (const char* bad : {"stores 000:350", "000:358", "000-350", "lc", "lc 9", "000->", ""}) {
        Expectations ignored;
        EXPECT_FALSE(Parse(bad, ignored)) << bad;
    }
}

}  // namespace
}  // namespace torvex::test
