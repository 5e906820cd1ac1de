#include "console/MemoryTable.h"

#include <utility>

#include "isa/Disassembly.h"
#include "isa/InstructionName.h"
#include "processor/HistoryText.h"
#include "processor/MajorStep.h"
#include "words/OctalText.h"
#include "words/SixBitChars.h"

namespace torvex::console {

MemoryTable::MemoryTable(const Processor& processor, const Assembler& assembler)
    : processor_(processor),
      assembler_(assembler),
      memoryWatch_(processor.memory.Watch(*this)),
      assemblerWatch_(assembler.Watch(*this)),
      breakpointsWatch_(processor.breakpoints.Watch(*this)) {}

void MemoryTable::BreakpointsChanged() {
    ++changes_;
}

void MemoryTable::WordChanged(int) {
    ++changes_;
}

void MemoryTable::AssemblerChanged() {
    ++changes_;
    labelsStale_ = true;
}

std::uint64_t MemoryTable::Version() const {
    // PC, MA and the location counter are folded in rather than watched: a run changes PC
    // hundreds of times a second, and a view asks once a frame.
    return changes_ * 16777216u + static_cast<std::uint64_t>(processor_.PC.GetValue()) * 65536u +
           static_cast<std::uint64_t>(processor_.MA.GetValue()) * 256u +
           static_cast<std::uint64_t>(assembler_.LocationCounter() & 0xFF);
}

void MemoryTable::RebuildLabels() const {
    labelsStale_ = false;
    for (std::string& at : labels_)
        at.clear();
    for (std::string& at : firstLabels_)
        at.clear();
    // A name shows where its latest definition put it, the one that counts.
    const SymbolTable& symbols = assembler_.Symbols();
    for (int entry = 1; entry <= symbols.Count(); ++entry) {
        if (!symbols.IsLatest(entry))
            continue;
        const std::string& name = symbols.Name(entry);
        const auto address = static_cast<std::size_t>(symbols.Value(entry) & 0xFF);
        if (labels_.at(address).empty()) {
            firstLabels_.at(address) = name;
        } else {
            labels_.at(address) += ", ";
        }
        labels_.at(address) += name;
    }
}

MemoryRow MemoryTable::Row(int address) const {
    if (labelsStale_)
        RebuildLabels();
    address &= 0xFF;
    const auto at = static_cast<std::size_t>(address);
    const int word = processor_.memory[at];
    const int pc = processor_.PC.GetValue();
    const int ma = processor_.MA.GetValue();
    const int lc = assembler_.LocationCounter();
    MemoryRow row;
    row.address = OctalText(address);
    row.word = OctalText(word);
    row.labels = labels_.at(at);
    row.instruction = Disassemble(address, word, [this](int target) -> std::string_view {
        return firstLabels_.at(static_cast<std::size_t>(target & 0xFF));
    });
    row.toolTip = row.address + ": " + row.word + " = " + std::to_string(word) +
                  " decimal, six-bit character \"" +
                  SixBitChars[static_cast<std::size_t>(word & 077)] + '"';
    if (const std::string note = NoMnemonicNote(word); !note.empty())
        row.toolTip += '\n' + note;
    const auto mark = [&](bool here, const char* name, const char* tip) {
        if (!here)
            return;
        if (!row.marks.empty())
            row.marks += ' ';
        row.marks += name;
        row.toolTip += tip;
    };
    mark(address == pc, "PC", "\nPC: the next instruction to fetch");
    mark(address == ma, "MA", "\nMA: the address the machine last used");
    mark(address == lc, "LC", "\nLC: the next File > Open stores here");
    if (processor_.breakpoints.Has(address)) {
        row.breakpoint = 1;
        row.toolTip += "\nBreakpoint: a run at CONT stops before fetching here (F9)";
    }
    if (address == processor_.breakpoints.OneShot()) {
        row.breakpoint = row.breakpoint == 0 ? 2 : row.breakpoint;
        row.toolTip += "\nRun to Here stops before fetching here";
    }
    return row;
}

std::string MemoryTable::Note() const {
    const MajorStep& step = processor_.LastStep();
    if (processor_.BreakpointStop() >= 0)
        return BreakpointNote(processor_.BreakpointStop());
    if (hasSummary_ && step.number == summaryStep_)
        return summary_;
    return StepLine(step);
}

std::string MemoryTable::LocationCounterText() const {
    return "LC " + OctalText(assembler_.LocationCounter());
}

std::string MemoryTable::SwitchesText(int value) {
    return "Switches " + OctalText(value);
}

void MemoryTable::ClearLoadSummary() {
    hasSummary_ = false;
    ++changes_;
}

void MemoryTable::ShowLoadSummary(std::string summary) {
    summary_ = std::move(summary);
    summaryStep_ = processor_.LastStep().number;
    hasSummary_ = true;
    ++changes_;
}

}  // namespace torvex::console
