// A lamp of the machine: lit or dark, and nothing else. Views watch it through an attachment
// that ends itself, whichever of the two goes first.
#pragma once

#include <cstdint>

#include "words/Watchers.h"

namespace torvex {

class Lamp;
class Register;

// Told of every change of a lamp's state, and only of changes.
class LampObserver {
public:
    virtual void LampChanged(const Lamp& lamp) = 0;

protected:
    ~LampObserver() = default;
};

// An observer's hold on one lamp (see words/Watchers.h).
using LampAttachment = Attachment<LampObserver>;

class Lamp {
public:
    Lamp() = default;
    Lamp(const Lamp&) = delete;
    Lamp& operator=(const Lamp&) = delete;

    // 1 lit, 0 dark. A lamp of a register shows its bit of the register's value.
    std::int16_t State() const {
        return register_ != nullptr ? static_cast<std::int16_t>((*register_ >> bit_) & 1) : state_;
    }

    // Lights the lamp for any n > 0 and darkens it otherwise; the state it already has
    // changes nothing and tells no observer. (A register's lamps follow the register instead.)
    void SetState(int n) {
        const std::int16_t next = n > 0 ? 1 : 0;
        if (next == state_)
            return;
        state_ = next;
        Notify();
    }

    void Toggle() { SetState(1 - State()); }

    // Watching a lamp does not change it, so observers attach to const lamps too. The
    // observer is told until the attachment is destroyed or detached.
    LampAttachment Watch(LampObserver& observer) const { return watchers_.Add(observer); }

private:
    friend class Register;

    // A lamp nobody watches (every lamp of a run without a view) costs one test.
    void Notify() const {
        if (!watchers_.Empty())
            watchers_.Notify([this](LampObserver& observer) { observer.LampChanged(*this); });
    }

    std::int16_t state_ = 0;
    const std::int16_t* register_ = nullptr;  // the value of the register this lamp belongs to
    int bit_ = 0;
    mutable Watchers<LampObserver> watchers_;
};

}  // namespace torvex
