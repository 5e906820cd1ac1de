// The symbol table and the pending table: Assembler::kTableSize (255) entries each for the whole
// life of the assembler, numbered from 1, only ever appended to. The assembler writes them; its
// readers (listings, JSON, the memory window, grading) get them from Assembler::Symbols() and
// Assembler::Pending() as const, so they read the entries and ask Lookup which definition of a
// name counts, and never write.
#pragma once

#include <bitset>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "words/Word.h"

namespace torvex {

// Lets a map be searched with a string_view, without building a string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <typename T>
using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

class SymbolTable {
public:
    int Count() const { return static_cast<int>(entries_.size()); }
    // Appends a definition; false, and nothing recorded, when the table is full.
    bool Define(std::string_view name, int value);
    // The value of the latest definition of name (case counts), or NoValue: a name defined
    // again counts from then on with its new value.
    int Lookup(std::string_view name) const;
    // Whether entry is the latest definition of its name, the one Lookup finds.
    bool IsLatest(int entry) const;

    // A view of the name, good while the table lasts.
    std::string_view Name(int entry) const { return *entries_.at(Index(entry)).name; }
    int Value(int entry) const { return entries_.at(Index(entry)).value; }

private:
    struct Entry {
        // The name as latest_ holds it: a name is held once, however often it is defined
        // (an unordered_map's elements stay where they are, whatever is added).
        const std::string* name;
        int value;
    };
    static std::size_t Index(int entry) { return static_cast<std::size_t>(entry - 1); }

    std::vector<Entry> entries_;
    NameMap<int> latest_;  // the entry of each name's latest definition
    // The first bytes and the lengths (in order) of the names defined: a text that matches
    // neither is no name and is not hashed. Most texts looked up are none (each level of a
    // relative form is looked up as a name first, a chain of millions on one line among them,
    // and once the table is full most references are to names it could not hold).
    std::bitset<256> firsts_;
    std::vector<std::size_t> lengths_;
};

class PendingTable {
public:
    int Count() const { return static_cast<int>(entries_.size()); }
    // Appends a reference; false, and nothing recorded, when the table is full.
    bool Add(std::string_view name, int address, bool pageRelative);

    // Calls complete(address, pageRelative) for every entry waiting for name, in the order
    // they were recorded, and empties each entry's name so that it is never dealt with again.
    // An empty name matches nothing. (A label completes references only while the symbol
    // table has room for it, so this runs at most kTableSize times: a plain search serves.)
    void Resolve(std::string_view name, const std::function<void(int, bool)>& complete);

    // A view of the name, good until the entry is completed (which empties its name) or the
    // table goes.
    std::string_view Name(int entry) const { return entries_.at(Index(entry)).name; }
    int Address(int entry) const { return entries_.at(Index(entry)).address; }
    bool PageRelative(int entry) const { return entries_.at(Index(entry)).pageRelative; }

private:
    struct Entry {
        std::string name;
        int address;
        bool pageRelative;
    };
    static std::size_t Index(int entry) { return static_cast<std::size_t>(entry - 1); }

    std::vector<Entry> entries_;
};

}  // namespace torvex
