// The real front panel at FAST, measured by TickMeter: it keys the counting loop in
// (bench/counting-loop.asm) with the data switches and DEP, releases LOAD ADDR at 0 and presses
// RUN, all by mouse events on the panel's own switches; then it measures a window of the run,
// counting major states as ticks, holds HALT until the machine stands stopped and counts the
// run clock's wake-ups and the process's context switches while it stands. With
// --memory-window 1 it first opens View > Memory, prints how long the window took to show its
// first frame, and counts the window's wake-ups while stopped too. Not a test:
// scripts/measure-fast.sh runs it under Xvfb beside the reference programs.
//
// It starts Qt as the emulator's main() does, with the display defaults that main() sets where
// the user has not set them; --qt-defaults leaves them out, for measuring what they are worth.
//
//   fast_panel [--qt-defaults] [TickMeter options]   measure (options in TickMeter.h)
//   fast_panel --words               print the program's words in octal, one a line
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdio>
#include <cstring>

#include "DisplayOption.h"
#include "PanelDriver.h"
#include "TickMeter.h"
#include "windows/MemoryWindow.h"

namespace {

using torvex::test::kCountingLoop;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "fast_panel: %s\n", what);
    std::exit(1);
}

// All this program knows of the panel's classes, so that a renamed class or accessor is
// followed here alone (and in PanelDriver.h, which the panel tests share).
namespace bound {

using Panel = torvex::panel::FrontPanel;
using torvex::test::Flick;

// Counts major states: each one lights exactly one of the state lamps.
class StateCounter final : public torvex::LampObserver {
public:
    StateCounter(Panel& panel, torvex::bench::TickMeter& meter)
        : meter_(meter),
          watching_{panel.processor().FetchLED.Watch(*this),
                    panel.processor().DeferLED.Watch(*this),
                    panel.processor().ExecuteLED.Watch(*this)} {}

    void LampChanged(const torvex::Lamp& lamp) override {
        if (lamp.State() == 1)
            meter_.Tick();
    }

private:
    torvex::bench::TickMeter& meter_;
    std::array<torvex::LampAttachment, 3> watching_;
};

void KeyInAndRun(Panel& panel) {
    torvex::test::KeyIn(panel, 0, kCountingLoop);
    for (std::size_t a = 0; a < kCountingLoop.size(); ++a) {
        if (panel.processor().memory[a] != kCountingLoop[a])
            Fail("the words keyed in are not in memory");
    }
    torvex::test::LoadAddress(panel, 0);
    if (panel.Fast().State() != 1)
        Flick(panel.Fast());
    if (panel.SingleCont().State() != 1)
        Flick(panel.SingleCont());
    Flick(panel.Run());
}

bool Running(Panel& panel) {
    return panel.processor().IsRunning();
}

// Holds HALT until the instruction under way has ended and the next tick has found the
// machine stopped.
bool Stop(Panel& panel) {
    torvex::test::Press(panel.Halt());
    for (int i = 0; i < 100 && !panel.processor().IsStopped(); ++i)
        torvex::bench::Wait(10);
    torvex::test::Release(panel.Halt());
    return panel.processor().IsStopped();
}

const QTimer& RunClock(Panel& panel) {
    return panel.Timer2().Clock();
}

// Ends a wait once a widget's first paint event has been handled.
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(QEventLoop& wait) : wait_(wait) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // The paint runs after this filter; the queued call comes once it and the flush
            // that follows it are done.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    done = true;
                    wait_.quit();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }
    bool done = false;

private:
    QEventLoop& wait_;
    bool painted_ = false;
};

// View > Memory, as the menu gives it; returns the milliseconds until its table's first frame.
double OpenMemoryWindow(Panel& panel) {
    QElapsedTimer clock;
    clock.start();
    panel.findChild<QAction*>(QStringLiteral("View_Memory"))->trigger();
    torvex::windows::MemoryWindow* window = panel.MemoryWindow();
    if (window == nullptr)
        Fail("View > Memory opened no window");
    QEventLoop wait;
    FirstPaint first(wait);
    window->Table().viewport()->installEventFilter(&first);
    QTimer::singleShot(10000, &wait, &QEventLoop::quit);
    if (!first.done)
        wait.exec();
    window->Table().viewport()->removeEventFilter(&first);
    if (!first.done)
        Fail("the memory window did not paint");
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

const QTimer* MemoryWindowTimer(Panel& panel) {
    return panel.MemoryWindow() != nullptr ? &panel.MemoryWindow()->Pacer().Timer() : nullptr;
}

}  // namespace bound

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], "--words") == 0) {
        for (int word : kCountingLoop)
            std::printf("%03o\n", static_cast<unsigned>(word));
        return 0;
    }
    torvex::bench::ApplyDisplayOption(argc, argv);
    QApplication app(argc, argv);
    const torvex::bench::MeterOptions options = torvex::bench::ReadMeterOptions(app);
    torvex::bench::TickMeter meter(options);

    bound::Panel panel;
    panel.show();
    if (!QTest::qWaitForWindowExposed(&panel))
        Fail("the window did not show");
    torvex::bench::Wait(200);  // the first tick has stopped the machine
    bound::StateCounter states(panel, meter);
    if (options.memoryWindow) {
        std::printf("open memory_window_ms=%.1f\n", bound::OpenMemoryWindow(panel));
        std::fflush(stdout);
    }
    bound::KeyInAndRun(panel);
    if (!bound::Running(panel))
        Fail("RUN did not start the machine");
    meter.MeasureWindow("run");
    if (!bound::Running(panel))
        Fail("the machine stopped during the run");

    if (options.stoppedSeconds > 0) {
        if (!bound::Stop(panel))
            Fail("HALT did not stop the machine");
        torvex::bench::Wait(200);
        torvex::bench::TickMeter wakeUps(options);
        QObject::connect(&bound::RunClock(panel), &QTimer::timeout, [&wakeUps] { wakeUps.Tick(); });
        if (const QTimer* window = bound::MemoryWindowTimer(panel))
            QObject::connect(window, &QTimer::timeout, [&wakeUps] { wakeUps.Tick(); });
        wakeUps.MeasureStill("stopped", options.stoppedSeconds);
    }
    return 0;
}
