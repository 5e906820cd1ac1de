/*
 * Answers a view's questions about rows and the status line from the live processor and assembler,
 * and gives it a version number that tells when to ask again. The watches do little more than
 * count. Labels are rebuilt when the next Row finds them stale, so many assembler changes between
 * two drawings cost one rebuild. The processor and the assembler are held by reference and must
 * outlive the table.
 */
#include "console/MemoryTable.h"

#include <cstddef>
#include <utility>

#include "processor/MajorStep.h"
#include "words/OctalText.h"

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

MemoryRow MemoryTable::Row(int address) const {
    if (labelsStale_) {
        labelsStale_ = false;
        labels_.Rebuild(assembler_.Symbols());
    }
    address &= 0xFF;
    RowMarks marks;
    marks.pc = processor_.PC.GetValue();
    marks.ma = processor_.MA.GetValue();
    marks.lc = assembler_.LocationCounter();
    marks.breakpoint = processor_.breakpoints.Has(address);
    marks.runToHere = address == processor_.breakpoints.OneShot();
    return DescribeRow(address, processor_.memory[static_cast<std::size_t>(address)], marks,
                       labels_);
}

std::string MemoryTable::Note() const {
    return note_.Text(processor_);
}

std::string MemoryTable::LocationCounterText() const {
    return LocationCounterText(assembler_.LocationCounter());
}

std::string MemoryTable::LocationCounterText(int locationCounter) {
    return "LC " + OctalText(locationCounter);
}

std::string MemoryTable::SwitchesText(int value) {
    return "Switches " + OctalText(value);
}

void MemoryTable::ClearLoadSummary() {
    note_.ClearSummary();
    // None of the watches reports a new note, so it is counted here; otherwise a view would keep
    // drawing the old one.
    ++changes_;
}

void MemoryTable::ShowLoadSummary(std::string summary) {
    // The number of the last step goes with the summary, to mark the point in the run at which the
    // load came.
    note_.ShowSummary(std::move(summary), processor_.LastStep().number);
    ++changes_;
}

}  // namespace torvex::console
