// The rule for names that are never defined, the same for every tool that warns of them: a
// reference still waiting for its name after the last line is warned of once, at the line it
// was made on, unless a warning of that line explained the name already (a lone i, a 9). A
// reference is completed only by a label, which empties its pending entry's name, so an entry
// with a name left still waits. (An empty operand never had a name; nothing warns of it here.)
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/SymbolTables.h"
#include "messages/NoteFilter.h"
#include "words/Memory.h"

namespace torvex {

class NeverDefined {
public:
    // Where a pending entry was recorded.
    struct Origin {
        std::size_t file = 0;    // the file's index among those read
        std::uint64_t line = 0;  // from 1
        std::string source;      // the line, cut as a report cuts it
        bool explained = false;  // a warning of its line named it already
    };

    // After each line: notes the entries the pending table gained with it, those after
    // `before` (its count before the line), with notes as they stood for the line.
    void NoteLine(const PendingTable& pending, int before, std::size_t file, std::uint64_t line,
                  std::string_view source, const NoteFilter& notes);

    // Where a noted entry was recorded.
    const Origin& OriginOf(int entry) const;

    // After the last line: warn(origin, address, message) for each noted entry to warn of, in
    // the order they were recorded.
    void Warn(const PendingTable& pending, const Memory& memory,
              const std::function<void(const Origin& origin, int address, std::string message)>&
                  warn) const;

private:
    int first_ = 0;                // the entry of origins_[0]
    std::vector<Origin> origins_;  // of entries first_, first_ + 1, ...
};

}  // namespace torvex
