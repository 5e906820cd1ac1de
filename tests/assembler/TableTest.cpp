// The tables hold 255 entries for the assembler's whole life; a full table is reported and
// never makes the following lines fail.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "AssemblerFixture.h"
#include "assembler/Reports.h"
#include "assembler/SymbolTables.h"
#include "words/Word.h"

namespace torvex::test {
namespace {

std::vector<std::string> Numbered(const std::string& before, int n, const std::string& after) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i)
        lines.push_back(before + std::to_string(i) + after);
    return lines;
}

TEST(TableTest, FullSymbolTableAssemblesTheRestOfTheLine) {
    Recorder r;
    r.Assemble({"TAD LATE", "X"});        // waiting at 000 and 001
    r.Assemble(Numbered("L", 254, ","));  // entries 1 to 254, all at 002
    r.Forget();
    r.Assemble({"LATE, TAD L1", "X, 5", "L7, 7", "TAD L7", "IAC"});

    EXPECT_EQ(r.assembler.Symbols().Count(), 255);
    EXPECT_EQ(r.assembler.Symbols().Name(255), "LATE");
    EXPECT_EQ(r.Word(0), 042);  // the 255th label still completes its reference
    EXPECT_EQ(r.stores, (std::vector<Store>{{2, 042}, {3, 5}, {4, 7}, {5, 042}, {6, 0341}}));
    // X never became a label, so the value waiting for it stays 0 and waits on; L7 keeps
    // its first definition.
    EXPECT_EQ(r.Word(1), 0);
    EXPECT_EQ(r.assembler.Pending().Name(2), "X");
    EXPECT_EQ(r.reports, (std::vector<std::string>{std::string(reports::kSymbolTableFull),
                                                   std::string(reports::kSymbolTableFull)}));
    EXPECT_EQ(r.assembler.LoadErrors(), "X, 5\r>Symbol table full\rL7, 7\r>Symbol table full\r");
}

TEST(TableTest, FullPendingTableStoresTheWordWithoutItsReference) {
    Recorder r;
    r.Assemble(Numbered("TAD P", 254, ""));  // entries 1 to 254 at 000 to 375
    r.Assemble({"LAST"});                    // entry 255, a whole value at 376
    r.Forget();
    r.Assemble({"TAD Q", "Q", "JMP .+X", "P254, 3", "LAST, CLA", "Q, 1", "KRB 1"});

    EXPECT_EQ(r.assembler.Pending().Count(), 255);
    EXPECT_EQ(r.stores, (std::vector<Store>{{0377, 040},
                                            {0377, 0},
                                            {0377, 0240},
                                            {0377, 3},
                                            {0377, 0350},
                                            {0377, 1},
                                            {0377, 0316}}));
    EXPECT_EQ(r.reports, (std::vector<std::string>{std::string(reports::kPendingTableFull),
                                                   std::string(reports::kPendingTableFull),
                                                   std::string(reports::kOffsetHasNoValue)}));
    // The references recorded before are still completed.
    EXPECT_EQ(r.Word(0375), 057);
    EXPECT_EQ(r.assembler.Pending().Name(254), "");
    EXPECT_EQ(r.Word(0376), 0377);
    EXPECT_EQ(r.assembler.Pending().Name(255), "");
}

TEST(TableTest, CompletionWorksOnTheWordAsItStandsNow) {
    Recorder r;
    r.Assemble({"TAD A", "B"});
    r.memory.Store(0, 0100);  // changed from the panel meanwhile
    r.memory.Store(1, 0333);
    r.Forget();
    r.Assemble({"A, B, 0"});
    EXPECT_EQ(r.Word(0), 0102);  // ORed in
    EXPECT_EQ(r.Word(1), 0333);  // B is not defined by "A, B, 0": B, is a value
    r.Assemble({"B, 0"});
    EXPECT_EQ(r.Word(1), 3);  // replaced whole
    // Completions are not stores: the store observer hears of the statement words only.
    EXPECT_EQ(r.stores, (std::vector<Store>{{2, 0}, {3, 0}}));
}

// Each name is held once, by its entry, and the tables find it through that entry: a long name
// and short ones, one waited for twice before its label, a label defined again, a table
// filled to its last entry, and both tables made new by a reset.
TEST(TableTest, NamesStayWholeForTheTablesWholeLife) {
    const std::string name(100, 'N');
    Recorder r;
    r.Assemble(
        {"TAD " + name, name, "JMP S", name + ", 7", "TAD " + name, "S, 5", "S, 6", "TAD S"});
    r.Assemble(Numbered("L", 252, ","));  // the symbol table's entries 4 to 255, all at 010
    r.Assemble({"TAD " + name, "TAD S"});
    EXPECT_EQ(r.assembler.Symbols().Count(), 255);
    EXPECT_EQ(r.assembler.Symbols().Name(1), name);
    EXPECT_EQ(r.assembler.Pending().Name(1), "");
    const std::vector<int> words = {043, 3, 0245, 7, 043, 5, 6, 046, 043, 046};
    for (std::size_t address = 0; address < words.size(); ++address)
        EXPECT_EQ(r.Word(static_cast<int>(address)), words[address]) << address;

    r.assembler.Reset();
    r.Assemble({"TAD " + name, name + ", 1"});
    EXPECT_EQ(r.Word(0), 041);
    EXPECT_EQ(r.assembler.Symbols().Name(1), name);
}

// Lookup passes over a text whose length or first byte no name has, without hashing it: it
// finds what a plain map of the names finds, for names around the 64 bytes where the lengths
// change how they are kept and texts that share a name's length or first byte, or neither.
TEST(TableTest, LookupFindsWhatAMapOfTheNamesFinds) {
    SymbolTable table;
    std::map<std::string, int> defined;
    for (const std::size_t length : std::vector<std::size_t>{1, 2, 7, 62, 63, 64, 65, 100}) {
        for (const char first : {'A', '.', '\xff', '\0'}) {
            const std::string name = std::string(1, first) + std::string(length - 1, 'n');
            const int value = static_cast<int>(defined.size());
            ASSERT_TRUE(table.Define(name, value));
            defined[name] = value;
        }
    }
    std::vector<std::string> texts = {"", "B", std::string(64, 'B'), std::string(66, 'n')};
    for (const auto& entry : defined) {
        const std::string& name = entry.first;
        texts.push_back(name);
        texts.push_back(name + "n");
        texts.push_back(name.substr(0, name.size() - 1) + "x");
        texts.push_back("B" + name.substr(1));
    }
    for (const std::string& text : texts) {
        SCOPED_TRACE(testing::PrintToString(text));
        const auto found = defined.find(text);
        EXPECT_EQ(table.Lookup(text), found == defined.end() ? NoValue : found->second);
    }
    SymbolTable empty;
    EXPECT_EQ(empty.Lookup(""), NoValue);
    ASSERT_TRUE(empty.Define("", 5));
    EXPECT_EQ(empty.Lookup(""), 5);
    EXPECT_EQ(empty.Lookup("A"), NoValue);
}

}  // namespace
}  // namespace torvex::test
