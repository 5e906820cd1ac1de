/*
 * Appends label definitions, finds a name's newest value, and holds the words waiting for
 * undefined names. DefineLabel calls Define first, then Resolve, which passes each waiting word to
 * a callback. A completed entry only loses its name.
 */
#include "assembler/SymbolTables.h"

#include <algorithm>

#include "assembler/Assembler.h"

namespace torvex {

bool SymbolTable::Define(std::string_view name, int value) {
    // A repeated name takes a new entry too, so a full table refuses it as well.
    if (Count() >= Assembler::kTableSize)
        return false;
    const int entry = Count() + 1;
    auto latest = latest_.find(name);
    // In an empty table, A defined as 5 and then 7 moves latest_ from entry 1 to 2, and Lookup
    // gives 7.
    if (latest == latest_.end())
        latest = latest_.emplace(std::string(name), entry).first;
    else
        latest->second = entry;
    entries_.push_back({&latest->first, value});
    if (!name.empty())
        firsts_.set(static_cast<unsigned char>(name[0]));
    const auto length = std::lower_bound(lengths_.begin(), lengths_.end(), name.size());
    if (length == lengths_.end() || *length != name.size())
        lengths_.insert(length, name.size());
    return true;
}

int SymbolTable::Lookup(std::string_view name) const {
    // This test and the next only rule names out; a match still needs latest_.
    if (!name.empty() && !firsts_.test(static_cast<unsigned char>(name[0])))
        return NoValue;
    if (!std::binary_search(lengths_.begin(), lengths_.end(), name.size()))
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
    return true;
}

void PendingTable::Resolve(std::string_view name, const std::function<void(int, bool)>& complete) {
    // Completed entries have empty names, so an empty name would complete them again.
    if (name.empty())
        return;
    for (Entry& entry : entries_) {
        if (entry.name != name)
            continue;
        complete(entry.address, entry.pageRelative);
        std::string().swap(entry.name);  // a long name's memory goes at once
    }
}

}  // namespace torvex
