// A switch the processor reads (HALT, SINGLE/CONT, SLOW/FAST): only its position counts.
#pragma once

#include <cstdint>

namespace torvex {

class SwitchPosition {
public:
    virtual std::int16_t State() const = 0;

protected:
    ~SwitchPosition() = default;
};

// A switch that stays where it is put, for headless runs and tests.
class FixedSwitch final : public SwitchPosition {
public:
    explicit FixedSwitch(std::int16_t state = 0) : state_(state) {}
    std::int16_t State() const override { return state_; }
    void Set(std::int16_t state) { state_ = state; }

private:
    std::int16_t state_;
};

}  // namespace torvex
