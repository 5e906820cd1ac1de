// A lamp of the machine: lit or dark, and nothing else. Views watch it through an attachment
// that ends itself, whichever of the two goes first.
#pragma once

#include <cstdint>
#include <vector>

namespace torvex {

class Lamp;
class LampAttachment;
class Register;

// Told of every change of a lamp's state, and only of changes.
class LampObserver {
public:
    virtual void LampChanged(const Lamp& lamp) = 0;

protected:
    ~LampObserver() = default;
};

// An observer's hold on one lamp. Destroying it detaches the observer; a lamp destroyed first
// lets go of it, so neither side's destructor depends on the other's order.
class [[nodiscard]] LampAttachment {
public:
    LampAttachment() = default;
    ~LampAttachment();
    LampAttachment(LampAttachment&& other) noexcept;
    LampAttachment& operator=(LampAttachment&& other) noexcept;
    LampAttachment(const LampAttachment&) = delete;
    LampAttachment& operator=(const LampAttachment&) = delete;

    bool Attached() const { return lamp_ != nullptr; }
    void Detach();

private:
    friend class Lamp;
    LampAttachment(const Lamp* lamp, LampObserver* observer);

    const Lamp* lamp_ = nullptr;
    LampObserver* observer_ = nullptr;
};

class Lamp {
public:
    Lamp() = default;
    ~Lamp();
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
    LampAttachment Watch(LampObserver& observer) const;

private:
    friend class LampAttachment;
    friend class Register;

    void Notify() const {
        // By index: an observer may detach another while it is told.
        for (std::size_t i = 0; i < attachments_.size(); ++i)
            attachments_[i]->observer_->LampChanged(*this);
    }
    void Add(LampAttachment* attachment) const;
    void Remove(LampAttachment* attachment) const;
    void Move(LampAttachment* from, LampAttachment* to) const;

    std::int16_t state_ = 0;
    const std::int16_t* register_ = nullptr;  // the value of the register this lamp belongs to
    int bit_ = 0;
    int* registerWatchers_ = nullptr;  // the register's count of attachments on its lamps
    mutable std::vector<LampAttachment*> attachments_;
};

}  // namespace torvex
