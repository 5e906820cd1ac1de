#include "assembler/SymbolTables.h"

#include "assembler/Assembler.h"

namespace torvex {

bool SymbolTable::Define(std::string_view name, int value) {
    if (Count() >= Assembler::kTableSize)
        return false;
    entries_.push_back({std::string(name), value});
    latest_.insert_or_assign(std::string(name), Count());
    lengths_.insert(name.size());
    return true;
}

int SymbolTable::Lookup(std::string_view name) const {
    if (!lengths_.contains(name.size()))
        return NoValue;
    const auto found = latest_.find(name);
    return found == latest_.end() ? NoValue : entries_[Index(found->second)].value;
}

bool SymbolTable::IsLatest(int entry) const {
    const auto found = latest_.find(Name(entry));
    return found != latest_.end() && found->second == entry;
}

bool PendingTable::Add(std::string_view name, int address, bool pageRelative) {
    if (Count() >= Assembler::kTableSize)
        return false;
    entries_.push_back({std::string(name), address, pageRelative});
    // An empty name can never be completed, so it is not looked for.
    if (!name.empty())
        waiting_[std::string(name)].push_back(Count());
    return true;
}

void PendingTable::Resolve(std::string_view name, const std::function<void(int, bool)>& complete) {
    const auto found = waiting_.find(name);
    if (found == waiting_.end())
        return;
    for (const int e : found->second) {
        Entry& entry = entries_[Index(e)];
        complete(entry.address, entry.pageRelative);
        std::string().swap(entry.name);  // frees a long name at once
    }
    waiting_.erase(found);
}

}  // namespace torvex
