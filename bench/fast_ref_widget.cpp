// Reference for the FAST measurements: a trivial widget that repaints one 15 x 15 area per
// tick of a 5 ms precise timer, alternating two colours. What it costs is the floor of painting
// once a tick through Qt's widget path here. Measured by TickMeter (options there);
// scripts/measure-fast.sh runs it beside the panel.
//
//   fast_ref_widget [--repaint] [TickMeter options]
// By default a tick asks for the paint with update(), which the event loop delivers; with
// --repaint it paints and flushes at once with repaint(), as the panel does at the end of a
// tick, and so is the floor the panel is held against.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "TickMeter.h"

namespace {

class Square final : public QWidget {
public:
    explicit Square(bool now) : now_(now) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(240, 160);
    }

    void Flip() {
        ++flips_;
        lit_ = !lit_;
        if (now_)
            repaint(kSquare);
        else
            update(kSquare);
    }
    long Flips() const { return flips_; }
    long Paints() const { return paints_; }

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints_;
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(192, 192, 192));
        painter.fillRect(event->rect() & kSquare, lit_ ? QColor(255, 0, 0) : QColor(64, 0, 0));
    }

private:
    static constexpr QRect kSquare{20, 20, 15, 15};
    bool now_;
    bool lit_ = false;
    long flips_ = 0;
    long paints_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    const bool now = argc > 1 && std::strcmp(argv[1], "--repaint") == 0;
    if (now) {
        argv[1] = argv[0];
        --argc;
        ++argv;
    }
    QApplication app(argc, argv);
    torvex::bench::TickMeter meter(torvex::bench::ReadMeterOptions(app));
    Square square(now);
    square.show();
    if (!QTest::qWaitForWindowExposed(&square)) {
        std::fprintf(stderr, "the window did not show\n");
        return 1;
    }
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        square.Flip();
        meter.Tick();
    });
    timer.start();
    const long paintsBefore = square.Paints();
    meter.MeasureWindow("run");
    // Repaints that Qt folded together would make the floor look cheaper than it is.
    std::printf("painted flips=%ld paints=%ld\n", square.Flips(), square.Paints() - paintsBefore);
    return 0;
}
