// The run clock's periodic timer, as the processor sees it. The panel plugs in a real timer;
// headless code and tests use ManualTimer and call the tick themselves.
#pragma once

namespace torvex {

// The run clock's periods, in milliseconds: one major state every 5 ms at FAST, one a second
// at SLOW.
constexpr int kFastPeriod = 5;
constexpr int kSlowPeriod = 1000;

class Timer {
public:
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual int Interval() const = 0;  // milliseconds between ticks
    virtual void SetInterval(int milliseconds) = 0;

protected:
    ~Timer() = default;
};

// Holds the two settings and nothing else.
class ManualTimer final : public Timer {
public:
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    int Interval() const override { return interval_; }
    void SetInterval(int milliseconds) override { interval_ = milliseconds; }

private:
    bool enabled_ = true;  // enabled from the layout
    int interval_ = kFastPeriod;
};

}  // namespace torvex
