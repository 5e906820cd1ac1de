#include "assembler/SymbolTables.h"

#include <utility>

#include "assembler/Assembler.h"

namespace torvex {

HeldName::HeldName(std::string_view name, TextBlock* line) {
    if (line != nullptr && name.size() >= kTakenAt && name.size() >= line->Size() / 2 &&
        line->Holds(name)) {
        // Kept as it is, not shrunk: its room beyond the line was never written, so it takes
        // no memory, and a shrink could move the bytes the line's readers still view.
        block_ = std::move(*line);
        taken_ = name;
    } else {
        copy_ = name;
    }
}

void HeldName::Free() {
    std::string().swap(copy_);  // frees a long name at once
    block_ = TextBlock();
    taken_ = {};
}

SymbolTable::SymbolTable() {
    entries_.reserve(Assembler::kTableSize);
}

bool SymbolTable::Define(std::string_view name, int value, TextBlock* line) {
    if (Count() >= Assembler::kTableSize)
        return false;
    const std::string_view held =
        entries_.emplace_back(Entry{HeldName(name, line), value}).name.View();
    // The key stays the first definition's view; the entry it names is the latest.
    latest_.insert_or_assign(held, Count());
    if (name.size() < 64)
        shortLengths_ |= std::uint64_t{1} << name.size();
    else
        longLengths_.insert(name.size());
    if (!name.empty()) {
        const auto first = static_cast<unsigned char>(name[0]);
        firsts_[first >> 6] |= std::uint64_t{1} << (first & 63);
    }
    return true;
}

int SymbolTable::Find(std::string_view name) const {
    const auto found = latest_.find(name);
    return found == latest_.end() ? NoValue : entries_[Index(found->second)].value;
}

bool SymbolTable::IsLatest(int entry) const {
    const auto found = latest_.find(Name(entry));
    return found != latest_.end() && found->second == entry;
}

PendingTable::PendingTable() {
    entries_.reserve(Assembler::kTableSize);
}

bool PendingTable::Add(std::string_view name, int address, bool pageRelative, TextBlock* line) {
    if (Count() >= Assembler::kTableSize)
        return false;
    const std::string_view held =
        entries_.emplace_back(Entry{HeldName(name, line), address, pageRelative}).name.View();
    // An empty name can never be completed, so it is not looked for. A name waited for
    // already keeps the view of its first entry.
    if (!name.empty())
        waiting_[held].push_back(Count());
    return true;
}

void PendingTable::Resolve(std::string_view name, const std::function<void(int, bool)>& complete) {
    const auto found = waiting_.find(name);
    if (found == waiting_.end())
        return;
    // Out of the map before any name goes: its key is a view of one of them.
    const std::vector<int> entries = std::move(found->second);
    waiting_.erase(found);
    for (const int e : entries) {
        Entry& entry = entries_[Index(e)];
        complete(entry.address, entry.pageRelative);
        entry.name.Free();
    }
}

}  // namespace torvex
