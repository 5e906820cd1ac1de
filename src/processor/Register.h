// A register: one word held on eight lamps. The lamps are the register; there is no other
// copy of its value anywhere, so every change shows at once.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "processor/Lamp.h"

namespace torvex {

class Register {
public:
    Register() {
        for (int i = 0; i < 8; ++i) {
            Lamp& lamp = lamps_[static_cast<std::size_t>(i)];
            lamp.register_ = &value_;
            lamp.bit_ = i;
            lamp.watchers_.AlsoCountIn(&watchers_);
        }
    }
    Register(const Register&) = delete;
    Register& operator=(const Register&) = delete;

    // Keeps the low 8 bits of n and shows them. Only the lamps whose bit changes tell their
    // observers, in ascending order; with no observer at all this is one store.
    void SetValue(int n) {
        const int next = n & 0xFF;
        const unsigned changed = static_cast<unsigned>(next ^ value_);
        value_ = static_cast<std::int16_t>(next);
        if (watchers_ == 0)
            return;
        for (unsigned bits = changed; bits != 0; bits &= bits - 1)
            lamps_[static_cast<std::size_t>(std::countr_zero(bits))].Notify();
    }

    std::int16_t GetValue() const { return value_; }

    // 255 + 1 gives 0.
    void Increment() { SetValue(value_ + 1); }

    // Lamp i shows bit i (weight 2^i); Bit(7) is the leftmost. Only the register sets them.
    const Lamp& Bit(int i) const { return lamps_.at(static_cast<std::size_t>(i)); }

private:
    std::int16_t value_ = 0;
    int watchers_ = 0;
    std::array<Lamp, 8> lamps_;
};

}  // namespace torvex
