/*
 * Composes the texts and flags of one memory row. Rebuild fills MemoryLabels from the symbol
 * table, and DescribeRow joins the labels of an address with its word, the disassembly and the
 * marks. The names are copies, so a changed symbol shows only after the next Rebuild.
 */
#include "console/MemoryCells.h"

#include <cstddef>

#include "isa/Disassembly.h"
#include "isa/InstructionName.h"
#include "words/OctalText.h"
#include "words/SixBitChars.h"

namespace torvex::console {

void MemoryLabels::Rebuild(const SymbolTable& symbols) {
    for (std::string& at : labels_)
        at.clear();
    for (std::string& at : first_)
        at.clear();
    // Entries are numbered from 1, so Count() itself is included.
    for (int entry = 1; entry <= symbols.Count(); ++entry) {
        if (!symbols.IsLatest(entry))
            continue;
        const std::string_view name = symbols.Name(entry);
        const auto address = static_cast<std::size_t>(symbols.Value(entry) & 0xFF);
        // The first name at an address is also the one instructions show: with A and then START at
        // 004, labels_ holds "A, START" and first_ holds "A".
        if (labels_.at(address).empty()) {
            first_.at(address) = name;
        } else {
            labels_.at(address) += ", ";
        }
        labels_.at(address) += name;
    }
}

const std::string& MemoryLabels::At(int address) const {
    return labels_.at(static_cast<std::size_t>(address & 0xFF));
}

const std::string& MemoryLabels::FirstAt(int address) const {
    return first_.at(static_cast<std::size_t>(address & 0xFF));
}

MemoryRow DescribeRow(int address, int word, const RowMarks& marks, const MemoryLabels& labels) {
    address &= 0xFF;
    MemoryRow row;
    row.address = OctalText(address);
    row.word = OctalText(word);
    row.labels = labels.At(address);
    row.instruction = Disassemble(address, word, [&labels](int target) -> std::string_view {
        return labels.FirstAt(target);
    });
    // The character is chosen by the low six bits alone: word 341 octal gives index 41 octal,
    // which is 33.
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
    // The address was masked to 0 to 255 above, so a mark left at -1 matches no row.
    row.atPc = address == marks.pc;
    row.atMa = address == marks.ma;
    row.atLc = address == marks.lc;
    mark(row.atPc, "PC", "\nPC: the next instruction to fetch");
    mark(row.atMa, "MA", "\nMA: the address the machine last used");
    mark(row.atLc, "LC", "\nLC: the next File > Open stores here");
    row.addressCell = row.marks.empty() ? row.address : row.address + ' ' + row.marks;
    if (marks.breakpoint) {
        row.breakpoint = 1;
        row.toolTip += "\nBreakpoint: a run at CONT stops before fetching here (F9)";
    }
    if (marks.runToHere) {
        // Where both stand, the breakpoint keeps its 1, but the tool tip gets both lines.
        row.breakpoint = row.breakpoint == 0 ? 2 : row.breakpoint;
        row.toolTip += "\nRun to Here stops before fetching here";
    }
    return row;
}

}  // namespace torvex::console
