// A lamp of the panel as the machine sees it: lit or dark, and nothing else.
#pragma once

#include <cstdint>
#include <vector>

namespace torvex {

class LED;
class LEDByte;

// A view of a lamp (the panel's picture of it, an accessibility name, a test probe). It is
// told of every change of the lamp's state, and only of changes.
class LampView {
public:
    virtual void LampChanged(const LED& lamp) = 0;

protected:
    ~LampView() = default;
};

class LED {
public:
    LED() = default;
    LED(const LED&) = delete;
    LED& operator=(const LED&) = delete;

    // 1 lit, 0 dark. A lamp of a register shows its bit of the register's value.
    std::int16_t State() const {
        return register_ != nullptr ? static_cast<std::int16_t>((*register_ >> bit_) & 1) : state_;
    }

    // Lights the lamp for any n > 0 and darkens it otherwise; the state it already has
    // changes nothing and tells no view. (A register's lamps follow the register instead.)
    void SetState(int n) {
        const std::int16_t next = n > 0 ? 1 : 0;
        if (next == state_)
            return;
        state_ = next;
        Notify();
    }

    void Toggle() { SetState(1 - State()); }

    // Watching a lamp does not change it, so views attach to const lamps too.
    void Attach(LampView* view) const;
    void Detach(LampView* view) const;

private:
    friend class LEDByte;
    void Notify() const {
        for (LampView* view : views_)
            view->LampChanged(*this);
    }

    std::int16_t state_ = 0;
    const std::int16_t* register_ = nullptr;  // the value of the register this lamp belongs to
    int bit_ = 0;
    int* registerViews_ = nullptr;  // the register's count of views on its lamps
    mutable std::vector<LampView*> views_;
};

}  // namespace torvex
