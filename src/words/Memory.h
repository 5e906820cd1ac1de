// The machine's 256 words. Every write goes through Store, so views that watch the memory are
// told of each word that changes, whoever changed it: the processor, a switch, the assembler.
#pragma once

#include <array>
#include <cstddef>

#include "words/Watchers.h"
#include "words/Word.h"

namespace torvex {

// Told of every word whose value changes, and only of changes.
class MemoryObserver {
public:
    virtual void WordChanged(int address) = 0;

protected:
    ~MemoryObserver() = default;
};

using MemoryAttachment = Attachment<MemoryObserver>;

class Memory {
public:
    using Words = std::array<Word, kMemorySize>;

    Memory() = default;
    // A copy takes the words only: observers watch the memory they attached to.
    Memory(const Memory& other) : words_(other.words_) {}
    // Assignment stores every word, so the observers of this memory hear of the changes.
    Memory& operator=(const Memory& other) {
        Assign(other.words_);
        return *this;
    }

    Word operator[](std::size_t address) const { return words_[address]; }

    // Keeps the low 8 bits of word at address (0 to 255; higher bits of address are ignored).
    void Store(int address, int word) {
        address &= kMemorySize - 1;
        Word& stored = words_[static_cast<std::size_t>(address)];
        const auto next = static_cast<Word>(word & 0xFF);
        if (stored == next)
            return;
        stored = next;
        if (!watchers_.Empty())
            Tell(address);
    }

    // A word into plain words as Store keeps it, for a machine held as one value that no one
    // watches.
    static void StoreInto(Words& words, int address, int word) {
        words[static_cast<std::size_t>(address & (kMemorySize - 1))] =
            static_cast<Word>(word & 0xFF);
    }

    // Every word at once: one copy when no one watches, else each word through Store.
    void Assign(const Words& words) {
        if (watchers_.Empty()) {
            words_ = words;
            return;
        }
        for (int address = 0; address < kMemorySize; ++address)
            Store(address, words[static_cast<std::size_t>(address)]);
    }

    void Fill(int word) {
        for (int address = 0; address < kMemorySize; ++address)
            Store(address, word);
    }

    Words::const_iterator begin() const { return words_.begin(); }
    Words::const_iterator end() const { return words_.end(); }

    bool operator==(const Memory& other) const { return words_ == other.words_; }

    // Watching the memory does not change it, so observers attach to a const memory too.
    MemoryAttachment Watch(MemoryObserver& observer) const { return watchers_.Add(observer); }

private:
    // Out of line, so that a store nobody watches is a few instructions wherever it is made.
    [[gnu::noinline]] void Tell(int address) const {
        watchers_.Notify([address](MemoryObserver& observer) { observer.WordChanged(address); });
    }

    Words words_{};
    mutable Watchers<MemoryObserver> watchers_;
};

}  // namespace torvex
