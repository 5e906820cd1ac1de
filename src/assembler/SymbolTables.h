// The symbol table and the pending table: Assembler::kTableSize (255) entries each for the whole
// life of the assembler, numbered from 1, only ever appended to. The assembler writes them; its
// readers (listings, JSON, the memory window, grading) get them from Assembler::Symbols() and
// Assembler::Pending() as const, so they read the entries and ask Lookup which definition of a
// name counts, and never write.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "words/TextBlock.h"
#include "words/Word.h"

namespace torvex {

// Lets a map be searched with a string_view, without building a string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <typename T>
using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

// The tables' maps are keyed by views of the names their entries hold, so that each name is
// held once however long it is. The entries' room is reserved for the whole table when it is
// made and never moves, so the views stay good; a table is moved, never copied.
template <typename T>
using HeldNameMap = std::unordered_map<std::string_view, T>;

// The name an entry holds: a copy of its own, or, when the name is most of a long line, the
// line's block itself, taken over from the reader, so that a name of hundreds of megabytes is
// held once and never copied. Moving one leaves its bytes where they are.
class HeldName {
public:
    // Takes line (the block holding the line the name is part of, or null) when it holds
    // name, the name is at least kTakenAt bytes and at least half the line; else copies.
    HeldName(std::string_view name, TextBlock* line);

    std::string_view View() const { return block_.Capacity() != 0 ? taken_ : copy_; }
    bool Empty() const { return View().empty(); }
    // Holds nothing from now on, its room given back.
    void Free();

    // Below this a name is copied: an ordinary line that happens to span two reads keeps its
    // room for the next line.
    static constexpr std::size_t kTakenAt = 64 * 1024;

private:
    std::string copy_;
    TextBlock block_;
    std::string_view taken_;  // the name within block_
};

class SymbolTable {
public:
    SymbolTable();
    SymbolTable(SymbolTable&&) = default;
    SymbolTable& operator=(SymbolTable&&) = default;
    SymbolTable(const SymbolTable&) = delete;
    SymbolTable& operator=(const SymbolTable&) = delete;

    int Count() const { return static_cast<int>(entries_.size()); }
    // Appends a definition; false, and nothing recorded, when the table is full. line: the
    // block that holds the line the name was read from, if the entry may take it over
    // (HeldName); it is left empty if taken.
    bool Define(std::string_view name, int value, TextBlock* line = nullptr);
    // The value of the latest definition of name (case counts), or NoValue: a name defined
    // again counts from then on with its new value.
    int Lookup(std::string_view name) const { return MayHold(name) ? Find(name) : NoValue; }
    // Whether entry is the latest definition of its name, the one Lookup finds.
    bool IsLatest(int entry) const;

    // A view of the name the table holds, good while the table lasts.
    std::string_view Name(int entry) const { return entries_.at(Index(entry)).name.View(); }
    int Value(int entry) const { return entries_.at(Index(entry)).value; }

private:
    struct Entry {
        HeldName name;
        int value;
    };
    static std::size_t Index(int entry) { return static_cast<std::size_t>(entry - 1); }

    std::vector<Entry> entries_;
    HeldNameMap<int> latest_;  // the entry of each name's latest definition
    // The lengths and the first bytes of the names defined: a text of any other length or
    // first byte is not hashed at all, so a long operand costs nothing however often the
    // relative forms look it up, nor does a relative form itself (".+1" is looked up as a
    // name first). A length below 64 is a bit of shortLengths_, a first byte one of firsts_.
    // Inline in Lookup, so that a text passed over costs no call.
    bool MayHold(std::string_view name) const {
        const std::size_t length = name.size();
        if (length >= 64)
            return longLengths_.contains(length);
        if ((shortLengths_ >> length & 1) == 0)
            return false;
        if (length == 0)
            return true;
        const auto first = static_cast<unsigned char>(name[0]);
        return (firsts_[first >> 6] >> (first & 63) & 1) != 0;
    }
    int Find(std::string_view name) const;
    std::uint64_t shortLengths_ = 0;
    std::array<std::uint64_t, 4> firsts_{};
    std::unordered_set<std::size_t> longLengths_;
};

class PendingTable {
public:
    PendingTable();
    PendingTable(PendingTable&&) = default;
    PendingTable& operator=(PendingTable&&) = default;
    PendingTable(const PendingTable&) = delete;
    PendingTable& operator=(const PendingTable&) = delete;

    int Count() const { return static_cast<int>(entries_.size()); }
    // Appends a reference; false, and nothing recorded, when the table is full. line: as for
    // SymbolTable::Define.
    bool Add(std::string_view name, int address, bool pageRelative, TextBlock* line = nullptr);

    // Calls complete(address, pageRelative) for every entry waiting for name, in the order
    // they were recorded, and empties each entry's name so that it is never dealt with again.
    // An empty name matches nothing.
    void Resolve(std::string_view name, const std::function<void(int, bool)>& complete);

    // A view of the name the table holds, good until the entry is completed (which empties
    // its name) or the table goes.
    std::string_view Name(int entry) const { return entries_.at(Index(entry)).name.View(); }
    int Address(int entry) const { return entries_.at(Index(entry)).address; }
    bool PageRelative(int entry) const { return entries_.at(Index(entry)).pageRelative; }

private:
    struct Entry {
        HeldName name;
        int address;
        bool pageRelative;
    };
    static std::size_t Index(int entry) { return static_cast<std::size_t>(entry - 1); }

    std::vector<Entry> entries_;
    HeldNameMap<std::vector<int>> waiting_;  // the entries whose name is not empty yet, by name
};

}  // namespace torvex
