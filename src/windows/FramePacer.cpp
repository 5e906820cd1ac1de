#include "windows/FramePacer.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

namespace torvex::windows {

namespace {

// A student reads the table, not its frames: 25 flushes a second keep a run moving on screen,
// and cost about a third of what one every frame would (docs/measurements/memory-window.md).
constexpr int kFewestMilliseconds = 40;

}  // namespace

FramePacer::FramePacer(std::function<void()> flush, const QWidget& window)
    : flush_(std::move(flush)), window_(window) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        sinceFlush_.start();
        flush_();
    });
}

void FramePacer::Request() {
    if (timer_.isActive())
        return;
    const qint64 frame = Interval();
    const qint64 since = sinceFlush_.isValid() ? sinceFlush_.elapsed() : frame;
    timer_.start(static_cast<int>(std::max<qint64>(0, frame - since)));
}

int FramePacer::Interval() const {
    const QScreen* screen = window_.screen();
    const double rate = screen != nullptr ? screen->refreshRate() : 0.0;
    const int frame = static_cast<int>(std::ceil(1000.0 / (rate >= 1.0 ? rate : 60.0)));
    return std::max(frame, kFewestMilliseconds);
}

}  // namespace torvex::windows
