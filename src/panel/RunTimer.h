// The run clock's timer on the window's event loop. QTimer restarts a running timer on both
// setInterval and start, so this one touches the QTimer only when something really changes:
// otherwise every tick would slip by the tick's own run time, and RUN pressed while stopping
// would pause the run.
#pragma once

#include <QTimer>
#include <functional>

#include "processor/Timer.h"

namespace torvex::panel {

class RunTimer final : public torvex::Timer {
public:
    explicit RunTimer(std::function<void()> tick);

    bool Enabled() const override { return timer_.isActive(); }
    void SetEnabled(bool enabled) override;
    int Interval() const override { return timer_.interval(); }
    void SetInterval(int milliseconds) override;

    const QTimer& Clock() const { return timer_; }

private:
    QTimer timer_;
};

}  // namespace torvex::panel
