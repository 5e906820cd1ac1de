#include "cli/Listing.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "words/OctalText.h"

namespace torvex::cli {

namespace {

constexpr std::string_view kNoWord = "         ";  // as wide as "AAA WWW  "

using Entry = std::pair<std::string, int>;  // a name and an address or value

std::string Table(std::string_view title, const std::vector<Entry>& entries) {
    std::string text = std::string(title) + "\n";
    if (entries.empty())
        return text + "  (none)\n";
    std::size_t width = 0;
    for (const auto& entry : entries)
        width = std::max(width, entry.first.size());
    for (const auto& [name, value] : entries)
        text += "  " + name + std::string(width - name.size() + 2, ' ') + OctalText(value) + "\n";
    return text;
}

}  // namespace

std::string Listing(const SourceAssembly& source, const Memory& memory,
                    const Assembler& assembler) {
    std::string text;
    for (const ListedLine& line : source.lines) {
        if (line.addresses.empty())
            text += (line.source.empty() ? "" : std::string(kNoWord) + line.source) + "\n";
        for (std::size_t i = 0; i < line.addresses.size(); ++i) {
            const int address = line.addresses[i];
            text += OctalText(address) + " " + OctalText(memory[static_cast<std::size_t>(address)]);
            text += i == 0 ? "  " + line.source + "\n" : "\n";
        }
    }

    std::vector<Entry> symbols;
    for (int entry = 1; entry <= assembler.SymbolCount(); ++entry)
        symbols.emplace_back(assembler.SymbolName(entry), assembler.SymbolValue(entry));

    std::vector<Entry> pending;
    for (int entry = 1; entry <= assembler.PendingCount(); ++entry) {
        const std::string& name = assembler.PendingName(entry);
        const bool emptyOperand =
            std::ranges::find(source.emptyOperands, entry) != source.emptyOperands.end();
        if (!name.empty() || emptyOperand)
            pending.emplace_back(emptyOperand ? "(empty)" : name, assembler.PendingAddress(entry));
    }

    return text + "\n" + Table("Symbol table:", symbols) + Table("Pending references:", pending);
}

}  // namespace torvex::cli
