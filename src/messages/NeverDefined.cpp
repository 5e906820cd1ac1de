/*
 * Remembers where pending entries were made, then warns of those still waiting. NoteLine appends
 * one origin for each new entry and Warn walks them after the last line. Entry numbers map to
 * positions by subtracting first_, so NoteLine must see the lines in order with none left out.
 */
#include "messages/NeverDefined.h"

#include "assembler/ReportLine.h"
#include "messages/WarningTexts.h"

namespace torvex {

void NeverDefined::NoteLine(const PendingTable& pending, int before, std::size_t file,
                            std::uint64_t line, std::string_view source, const NoteFilter& notes) {
    // Entries pending before the first noted line are not covered: with before 4, first_ is 5 and
    // entry 5 is origins_[0].
    if (origins_.empty())
        first_ = before + 1;
    for (int entry = before + 1; entry <= pending.Count(); ++entry)
        origins_.push_back({file, line, ReportLine(source), notes.Explained(pending.Name(entry))});
}

const NeverDefined::Origin& NeverDefined::OriginOf(int entry) const {
    return origins_.at(static_cast<std::size_t>(entry - first_));
}

void NeverDefined::Warn(
    const PendingTable& pending, const Memory& memory,
    const std::function<void(const Origin& origin, int address, std::string message)>& warn) const {
    for (std::size_t i = 0; i < origins_.size(); ++i) {
        const int entry = first_ + static_cast<int>(i);
        const std::string_view name = pending.Name(entry);
        if (name.empty() || origins_[i].explained)
            continue;
        const int address = pending.Address(entry);
        // An entry that is not page-relative is passed as wholeValue, which allows the question
        // about a mistyped mnemonic.
        warn(origins_[i], address,
             NeverDefinedMessage(name, address, memory[static_cast<std::size_t>(address)],
                                 !pending.PageRelative(entry)));
    }
}

}  // namespace torvex
