// Runs a window's flush at most once a screen frame, and at most 25 times a second, and only
// when something asks for it: a window that follows a running machine repaints at a steady pace
// however fast the machine changes, and one whose machine stands still has no timer running at
// all. A change after a quiet spell is flushed at once, so single steps show without delay.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

class QWidget;

namespace torvex::windows {

class FramePacer final {
public:
    // window gives the screen whose frame rate sets the pace.
    FramePacer(std::function<void()> flush, const QWidget& window);

    // Something has changed: the flush runs at once if an interval has passed since the last
    // one, else when it has. Asking again before then changes nothing.
    void Request();

    const QTimer& Timer() const { return timer_; }

private:
    // The shortest time between two flushes, in milliseconds.
    int Interval() const;

    std::function<void()> flush_;
    const QWidget& window_;
    QTimer timer_;
    QElapsedTimer sinceFlush_;
};

}  // namespace torvex::windows
