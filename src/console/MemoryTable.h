// The memory window's rows and status line as texts, for a front end that draws them itself:
// one row per address with its marks (PC, MA, LC), the word, the labels defined there and the
// word read as an instruction; the status line's note, location counter and switches.
#pragma once

#include <cstdint>
#include <string>

#include "assembler/Assembler.h"
#include "console/MemoryCells.h"
#include "processor/Processor.h"
#include "processor/StatusNote.h"
#include "words/Memory.h"

namespace torvex::console {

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
    static std::string LocationCounterText(int locationCounter);
    static std::string SwitchesText(int value);
    // The load summary to show until the machine performs its next major state, or until
    // a step back takes the machine back past it.
    void ShowLoadSummary(std::string summary);
    void ClearLoadSummary();

private:
    void WordChanged(int address) override;
    void AssemblerChanged() override;
    void BreakpointsChanged() override;

    const Processor& processor_;
    const Assembler& assembler_;
    MemoryAttachment memoryWatch_;
    Attachment<AssemblerObserver> assemblerWatch_;
    Attachment<BreakpointObserver> breakpointsWatch_;
    std::uint64_t changes_ = 0;
    mutable bool labelsStale_ = true;
    mutable MemoryLabels labels_;
    StatusNote note_;
};

}  // namespace torvex::console
