// What one row of the memory table says, for every view of it: the address with the marks
// that stand there (PC, MA, LC), the word, the labels defined there, the word read as an
// instruction, the tool tip, and whether a breakpoint is drawn before the address.
#pragma once

#include <array>
#include <string>

#include "assembler/SymbolTables.h"
#include "words/Memory.h"

namespace torvex::console {

constexpr std::array<const char*, 4> kMemoryTitles = {"Address", "Word", "Labels", "Instruction"};

struct MemoryRow {
    std::string address;  // "017"
    std::string marks;    // "PC MA LC", those that stand here, or empty, as shown
    // The same marks as flags, for a view that draws the PC and MA rows apart.
    bool atPc = false;
    bool atMa = false;
    bool atLc = false;
    std::string addressCell;  // the address with its marks after it: "017 PC MA"
    std::string word;         // "341"
    std::string labels;       // "A, START": the latest definition of each name
    std::string instruction;  // "TAD A (004)"
    std::string toolTip;
    int breakpoint = 0;  // 1 a breakpoint, 2 Run to Here's address, 0 neither
};

// The labels of every address: the latest definition of each name, the one that counts.
class MemoryLabels {
public:
    void Rebuild(const SymbolTable& symbols);
    // "A, START", or empty.
    const std::string& At(int address) const;
    // The name an instruction referring to address shows.
    const std::string& FirstAt(int address) const;

private:
    std::array<std::string, kMemorySize> labels_;
    std::array<std::string, kMemorySize> first_;
};

// Where the marked registers stand and what breakpoints there are, as the view shows them.
struct RowMarks {
    int pc = -1;
    int ma = -1;
    int lc = -1;
    bool breakpoint = false;
    bool runToHere = false;
};

MemoryRow DescribeRow(int address, int word, const RowMarks& marks, const MemoryLabels& labels);

}  // namespace torvex::console
