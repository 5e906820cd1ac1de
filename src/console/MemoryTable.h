// The memory window's rows and status line as texts, for a front end that draws them itself:
// one row per address with its marks (PC, MA, LC), the word, the labels defined there and the
// word read as an instruction; the status line's note, location counter and switches.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "assembler/Assembler.h"
#include "processor/Processor.h"
#include "words/Memory.h"

namespace torvex::console {

struct MemoryRow {
    std::string address;      // "017"
    std::string marks;        // "PC MA LC", those that stand here, or empty
    std::string word;         // "341"
    std::string labels;       // "A, START": the latest definition of each name
    std::string instruction;  // "TAD A (004)"
    std::string toolTip;
    int breakpoint = 0;  // 1 a breakpoint, 2 Run to Here's address, 0 neither
};

class MemoryTable final : private MemoryObserver,
                          private AssemblerObserver,
                          private BreakpointObserver {
public:
    MemoryTable(const Processor& processor, const Assembler& assembler);

    MemoryRow Row(int address) const;
    // Counts every change the rows could show (a word, a label, PC, MA, the location counter):
    // a view redraws only when it moves.
    std::uint64_t Version() const;

    // The status line: what the last major state did, or the summary of the load that came
    // after it; "LC 000"; "Switches 000".
    std::string Note() const;
    std::string LocationCounterText() const;
    static std::string SwitchesText(int value);
    // The load summary to show until the machine performs its next major state, or until
    // a step back takes the machine back past it.
    void ShowLoadSummary(std::string summary);
    void ClearLoadSummary();

private:
    void WordChanged(int address) override;
    void AssemblerChanged() override;
    void BreakpointsChanged() override;
    void RebuildLabels() const;

    const Processor& processor_;
    const Assembler& assembler_;
    MemoryAttachment memoryWatch_;
    Attachment<AssemblerObserver> assemblerWatch_;
    Attachment<BreakpointObserver> breakpointsWatch_;
    std::uint64_t changes_ = 0;
    mutable bool labelsStale_ = true;
    mutable std::array<std::string, kMemorySize> labels_;
    mutable std::array<std::string, kMemorySize> firstLabels_;
    std::string summary_;
    std::uint64_t summaryStep_ = 0;
    bool hasSummary_ = false;
};

}  // namespace torvex::console
