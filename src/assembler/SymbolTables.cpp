#include "assembler/SymbolTables.h"

#include "assembler/Assembler.h"

namespace torvex {

bool SymbolTable::Define(std::string_view name, int value) {
    if (Count() >= kTableEntries)
        return false;
    entries_.push_back({std::string(name), value});
    latest_.insert_or_assign(std::string(name), value);
    lengths_.insert(name.size());
    return true;
}

int SymbolTable::Lookup(std::string_view name) const {
    if (!lengths_.contains(name.size()))
        return NoValue;
    const auto found = latest_.find(name);
    return found == latest_.end() ? NoValue : found->second;
}

bool PendingTable::Add(std::string_view name, int address, bool pageRelative) {
    if (Count() >= kTableEntries)
        return false;
    entries_.push_back({std::string(name), address, pageRelative});
    if (!name.empty())
        ++waiting_;
    return true;
}

void PendingTable::Resolve(std::string_view name, const std::function<void(int, bool)>& complete) {
    if (name.empty() || waiting_ == 0)
        return;
    for (Entry& entry : entries_) {
        if (entry.name != name)
            continue;
        complete(entry.address, entry.pageRelative);
        std::string().swap(entry.name);  // frees a long name at once
        --waiting_;
    }
}

}  // namespace torvex
