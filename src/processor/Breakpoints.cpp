/*
 * Breakpoints and the one-shot address change only through these methods, which tell the watchers
 * after a real change and return early otherwise.
 */
#include "processor/Breakpoints.h"

namespace torvex {

std::vector<int> Breakpoints::Addresses() const {
    std::vector<int> addresses;
    for (int address = 0; address < kMemorySize; ++address) {
        if (Has(address))
            addresses.push_back(address);
    }
    return addresses;
}

void Breakpoints::Set(int address, bool on) {
    // Only the low 8 bits count, so 259 sets the breakpoint at 3.
    const auto at = static_cast<std::size_t>(address & 0xFF);
    if (set_.test(at) == on)
        return;
    set_.set(at, on);
    Tell();
}

void Breakpoints::ClearAll() {
    if (set_.none() && oneShot_ < 0)
        return;
    set_.reset();
    oneShot_ = -1;
    Tell();
}

void Breakpoints::SetOneShot(int address) {
    // Masked before it is stored, so -1 becomes 255 and cannot pass for the -1 that means none.
    address &= 0xFF;
    if (oneShot_ == address)
        return;
    oneShot_ = address;
    Tell();
}

void Breakpoints::ClearOneShot() {
    if (oneShot_ < 0)
        return;
    oneShot_ = -1;
    Tell();
}

void Breakpoints::Tell() const {
    watchers_.Notify([](BreakpointObserver& observer) { observer.BreakpointsChanged(); });
}

}  // namespace torvex
