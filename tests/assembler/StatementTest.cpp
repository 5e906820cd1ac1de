// One source line at a time: the words it stores, where, and what it reports.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "AssemblerFixture.h"
#include "assembler/Reports.h"

namespace torvex::test {
namespace {

using namespace std::string_literals;

constexpr auto kTooLarge = reports::kNumberTooLarge;
constexpr auto kOutOfRange = reports::kValueOutOfRange;
constexpr auto kNoOffset = reports::kOffsetHasNoValue;

struct StatementCase {
    std::string line;
    int at = 0;                        // the location counter before (after setup)
    std::vector<std::string> setup{};  // assembled before, after `at` lines of "0"
    std::vector<Store> stores{};       // in the order stored
    int lc = -1;                       // the location counter after; -1: one past the last store
    std::vector<std::string_view> reports{};
    std::vector<std::string> pending{};                  // names the line left waiting
    std::vector<std::pair<std::string, int>> defines{};  // labels the line defined
};

// Addresses and words are octal.
const std::vector<StatementCase> kStatementCases = {
    // Numbers: only the low 8 bits reach memory; 100000 and more abandon the line.
    {.line = "17", .stores = {{0, 017}}},
    {.line = "377", .stores = {{0, 0377}}},
    {.line = "777", .stores = {{0, 0377}}},
    {.line = "1000", .stores = {{0, 0}}},
    {.line = "77777", .stores = {{0, 0377}}},
    {.line = "100000", .lc = 0, .reports = {kTooLarge}},
    {.line = "  12  / twelve", .stores = {{0, 012}}},
    {.line = "0123ABC", .stores = {{0, 0123}}},
    {.line = "12/x", .stores = {{0, 012}}},
    {.line = "5 6", .stores = {{0, 5}}},

    // Operate: one word, no operand; a combination is one word without a blank.
    {.line = "CLA", .stores = {{0, 0350}}},
    {.line = "cla,iac", .stores = {{0, 0351}}},
    {.line = "CLA IAC", .stores = {{0, 0350}}},
    {.line = "SMA,SZA / skip", .stores = {{0, 0374}}},

    // Memory reference: code, indirect bit, position within the word's own page.
    {.line = "TAD 3", .stores = {{0, 043}}},
    {.line = "TAD I 3", .stores = {{0, 063}}},
    {.line = "JMP 17",
     .at = 020,
     .stores = {{020, 0240}},
     .reports = {"Operand not on current page (020)"}},
    {.line = "JMP 37", .at = 020, .stores = {{020, 0257}}},
    {.line = "JMP 20", .stores = {{0, 0240}}, .reports = {"Operand not on current page (000)"}},
    {.line = "JMP 777", .stores = {{0, 0240}}, .reports = {"Operand not on current page (000)"}},
    {.line = "JMP 405", .stores = {{0, 0245}}},  // 405 is on page 0 in its low 8 bits
    {.line = "JMP .-1", .stores = {{0, 0240}}, .reports = {"Operand not on current page (000)"}},
    {.line = "JMP .-1", .at = 5, .stores = {{5, 0244}}},
    {.line = "JMP .+2", .stores = {{0, 0242}}},
    {.line = "TAD I .+1", .stores = {{0, 061}}},
    {.line = "TAD .+.+1", .at = 2, .stores = {{2, 042}}},  // the inner form counts from -1
    {.line = "TAD .-.-1", .at = 2, .stores = {{2, 044}}},
    {.line = "TAD \".+  3 \"", .stores = {{0, 043}}},  // spaces stripped at both levels
    {.line = "TAD .+'A'", .stores = {{0, 041}}},
    {.line = "TAD .-77777", .stores = {{0, 041}}},
    {.line = "TAD \"'A'\"", .stores = {{0, 041}}},
    {.line = "TAD 'A'", .setup = {"A, 3"}, .stores = {{1, 040}}},  // the symbol A, not 'A'
    {.line = "TAD 'A'", .stores = {{0, 040}}, .pending = {"A"}},
    {.line = "TAD \"  X  \"", .stores = {{0, 040}}, .pending = {"X"}},
    {.line = "TAD", .stores = {{0, 040}}, .pending = {""}},
    {.line = "TAD I", .stores = {{0, 060}}, .pending = {""}},
    {.line = "TAD i X", .stores = {{0, 040}}, .pending = {"i"}},
    {.line = "TAD I I", .stores = {{0, 060}}, .pending = {"I"}},
    {.line = "JMP / back", .stores = {{0, 0240}}, .pending = {"back"}},
    {.line = "JMP FAR", .setup = {"FAR, 0"}, .stores = {{1, 0240}}},
    {.line = "TAD 100000", .lc = 0, .reports = {kTooLarge}},
    {.line = "TAD .+100000", .lc = 0, .reports = {kTooLarge}},
    {.line = "TAD .+77777", .at = 1, .lc = 1, .reports = {kOutOfRange}},
    {.line = "TAD .+", .stores = {{0, 040}}, .reports = {kNoOffset}},
    {.line = "TAD I .+8", .stores = {{0, 060}}, .reports = {kNoOffset}},
    {.line = "TAD .+NAME", .stores = {{0, 040}}, .reports = {kNoOffset}},
    {.line = "TAD .+.+NAME", .stores = {{0, 040}}, .reports = {kNoOffset}},

    // Input-output: bit 0 of the operand sets bit 3; nothing is ever left waiting.
    {.line = "SKF", .stores = {{0, 0301}}},
    {.line = "SKF 1", .stores = {{0, 0311}}},
    {.line = "KRB 2", .stores = {{0, 0306}}},
    {.line = "KRB 3", .stores = {{0, 0316}}},
    {.line = "LDB .+1", .stores = {{0, 0326}}},  // counts from -1
    {.line = "KRB .+3", .stores = {{0, 0306}}},
    {.line = "KRB \"'A'\"", .stores = {{0, 0316}}},
    {.line = "SKF X", .stores = {{0, 0301}}},
    {.line = "SKF -1", .stores = {{0, 0301}}},
    {.line = "KRB .+", .stores = {{0, 0306}}, .reports = {kNoOffset}},
    {.line = "KRB .-77777", .stores = {{0, 0306}}},  // -32768: an operand without a value
    {.line = "KRB .+.-77777", .stores = {{0, 0306}}, .reports = {kNoOffset}},
    {.line = "KRB 100000", .lc = 0, .reports = {kTooLarge}},

    // Values: a name or a relative form, 0 while it waits for its label.
    {.line = "X", .stores = {{0, 0}}, .pending = {"X"}},
    {.line = "X", .setup = {"1", "X, 7"}, .stores = {{2, 1}}},
    {.line = ".+2", .stores = {{0, 2}}},
    {.line = ".-1", .stores = {{0, 0377}}},
    {.line = ".+", .stores = {{0, 0}}, .reports = {kNoOffset}},
    {.line = ".-X", .stores = {{0, 0}}, .reports = {kNoOffset}},
    {.line = ".+77777", .at = 1, .lc = 1, .reports = {kOutOfRange}},
    {.line = "LOOP,CLA", .stores = {{0, 0}}, .pending = {"LOOP,CLA"}},
    {.line = "89", .stores = {{0, 0}}, .pending = {"89"}},
    {.line = ",", .stores = {{0, 0}}, .pending = {","}},

    // Labels: a first word ending in a comma, with at least one character before it.
    {.line = "LOOP,", .lc = 0, .defines = {{"LOOP", 0}}},
    {.line = "A, B, 5", .stores = {{0, 0}}, .pending = {"B,"}, .defines = {{"A", 0}}},
    {.line = "CLA, 7", .at = 3, .stores = {{3, 7}}, .defines = {{"CLA", 3}}},
    {.line = "X,, 3", .stores = {{0, 3}}, .defines = {{"X,", 0}}},
    {.line = "SELF, TAD SELF", .at = 4, .stores = {{4, 044}}, .defines = {{"SELF", 4}}},
    {.line = "L, 100000", .lc = 0, .reports = {kTooLarge}, .defines = {{"L", 0}}},
    {.line = "L, TAD I .+77777", .at = 1, .lc = 1, .reports = {kOutOfRange}, .defines = {{"L", 1}}},

    // Quoted text: one six-bit code per character, 77 for any character not in the set.
    {.line = "'OK!'", .stores = {{0, 017}, {1, 013}, {2, 041}}},
    {.line = "'ok'", .stores = {{0, 077}, {1, 077}}},
    {.line = "''", .lc = 0},
    {.line = "\"it's\"", .stores = {{0, 077}, {1, 077}, {2, 047}, {3, 077}}},
    {.line = "\"'A'\"", .stores = {{0, 047}, {1, 1}, {2, 047}}},
    {.line = "'AB", .stores = {{0, 1}, {1, 2}}},
    {.line = "'ABC'", .at = 0376, .stores = {{0376, 1}, {0377, 2}, {0377, 3}}, .lc = 0377},
    {.line = "1", .at = 0377, .stores = {{0377, 1}}, .lc = 0377},

    // Nothing stored.
    {.line = "", .lc = 0},
    {.line = " \t ", .lc = 0},
    {.line = "/ TAD X", .lc = 0},

    // Any byte: NUL, control characters and bytes above 127 are characters of words.
    {.line = "TAD \x80", .stores = {{0, 040}}, .pending = {"\x80"}},
    {.line = "'\x80\xe9\t'", .stores = {{0, 077}, {1, 077}, {2, 077}}},
    {.line = "\0"s, .stores = {{0, 0}}, .pending = {"\0"s}},
    {.line = "\tCLA\t/x", .stores = {{0, 0350}}},
    {.line = "CLA\x01", .stores = {{0, 0}}, .pending = {"CLA\x01"}},
    {.line = "CLA\r", .stores = {{0, 0}}, .pending = {"CLA\r"}},
    {.line = "TAD I\0 X"s, .stores = {{0, 040}}, .pending = {"I\0"s}},
};

TEST(StatementTest, EachLineStoresItsWordsAndReports) {
    for (const StatementCase& c : kStatementCases) {
        SCOPED_TRACE(testing::PrintToString(c.line) + " at " + std::to_string(c.at));
        Recorder r;
        r.Assemble(Zeros(c.at));
        r.Assemble(c.setup);
        r.Forget();
        const int firstPending = r.assembler.Pending().Count() + 1;
        const int firstSymbol = r.assembler.Symbols().Count() + 1;

        r.assembler.AssembleLine(c.line);

        EXPECT_EQ(r.stores, c.stores);
        const int lc = c.lc >= 0 ? c.lc : c.stores.back().address + 1;
        EXPECT_EQ(r.assembler.LocationCounter(), lc);
        std::string errors;
        for (std::string_view message : c.reports)
            errors.append(c.line).append("\r>").append(message).append("\r");
        EXPECT_EQ(r.assembler.LoadErrors(), errors);
        EXPECT_EQ(r.reports, std::vector<std::string>(c.reports.begin(), c.reports.end()));
        EXPECT_EQ(r.PendingNamesFrom(firstPending), c.pending);
        std::vector<std::pair<std::string, int>> defined;
        for (int e = firstSymbol; e <= r.assembler.Symbols().Count(); ++e)
            defined.emplace_back(r.assembler.Symbols().Name(e), r.assembler.Symbols().Value(e));
        EXPECT_EQ(defined, c.defines);
    }
}

// The report of an operand off the current page names the page the word is on, whichever of
// the sixteen it is: those texts are made once, the one for another word's operand each time.
TEST(StatementTest, APageReportNamesEveryPageAsItsThreeOctalDigits) {
    for (int page = 0; page < 16; ++page) {
        SCOPED_TRACE(page);
        Recorder r;
        r.Assemble(Zeros(page * 16 + 5));
        r.Forget();
        const std::string digits = {static_cast<char>('0' + page / 4),
                                    static_cast<char>('0' + page % 4 * 2), '0'};
        // An operand one page on (or back, from the last page), and a word waiting for a
        // label on another page.
        r.Assemble({page == 15 ? "JMP 0" : "JMP 377", "TAD I LATER"});
        r.Assemble(Zeros(page == 15 ? 0 : 16));
        r.Assemble({"LATER, 0"});
        const int waiting = page * 16 + 6;
        std::vector<std::string> expected = {"Operand not on current page (" + digits + ")"};
        if (page != 15) {
            const int later = (page + 1) * 16 + 7;
            const std::string at = {static_cast<char>('0' + waiting / 64),
                                    static_cast<char>('0' + waiting / 8 % 8),
                                    static_cast<char>('0' + waiting % 8)};
            const std::string laterPage = {static_cast<char>('0' + later / 64),
                                           static_cast<char>('0' + later / 8 % 8 / 2 * 2), '0'};
            expected.push_back("Operand at addr " + at + " not on current page (" + laterPage +
                               ")");
        }
        EXPECT_EQ(r.reports, expected);
    }
}

}  // namespace
}  // namespace torvex::test
