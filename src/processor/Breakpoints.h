// The addresses a run stops at. A run at CONT stops when it is about to fetch from one of them;
// the one-shot address of Run to Here counts until the next stop and then goes by itself. Views
// watch the set to mark its addresses.
#pragma once

#include <bitset>
#include <vector>

#include "words/Watchers.h"
#include "words/Word.h"

namespace torvex {

// Told whenever an address joins or leaves the set, one-shot included.
class BreakpointObserver {
public:
    virtual void BreakpointsChanged() = 0;

protected:
    ~BreakpointObserver() = default;
};

class Breakpoints {
public:
    Breakpoints() = default;
    Breakpoints(const Breakpoints&) = delete;
    Breakpoints& operator=(const Breakpoints&) = delete;

    // Whether a run stops before fetching from address: a breakpoint or the one-shot address.
    bool StopsAt(int address) const {
        address &= kMemorySize - 1;
        return set_.test(static_cast<std::size_t>(address)) || oneShot_ == address;
    }
    // Only the lasting breakpoints.
    bool Has(int address) const { return set_.test(static_cast<std::size_t>(address & 0xFF)); }
    std::vector<int> Addresses() const;
    bool Empty() const { return set_.none(); }

    void Set(int address, bool on);
    void Toggle(int address) { Set(address, !Has(address)); }
    void ClearAll();

    // Run to Here's address, -1 when there is none.
    int OneShot() const { return oneShot_; }
    void SetOneShot(int address);
    void ClearOneShot();

    Attachment<BreakpointObserver> Watch(BreakpointObserver& observer) const {
        return watchers_.Add(observer);
    }

private:
    void Tell() const;

    std::bitset<kMemorySize> set_;
    int oneShot_ = -1;
    mutable Watchers<BreakpointObserver> watchers_;
};

}  // namespace torvex
