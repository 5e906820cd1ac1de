/*
 * Runs the tick callback from a repeating QTimer, whose own active flag and interval are the only
 * state kept.
 */
#include "panel/RunTimer.h"

#include <utility>

namespace torvex::panel {

RunTimer::RunTimer(std::function<void()> tick) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kFastPeriod);
    // The connection has no context object: it lasts as long as timer_, and whatever the tick
    // refers to must last as long.
    QObject::connect(&timer_, &QTimer::timeout, std::move(tick));
}

void RunTimer::SetEnabled(bool enabled) {
    if (!enabled) {
        timer_.stop();
    } else if (!timer_.isActive()) {
        timer_.start();
    }
}

void RunTimer::SetInterval(int milliseconds) {
    if (milliseconds != timer_.interval())
        timer_.setInterval(milliseconds);
}

}  // namespace torvex::panel
