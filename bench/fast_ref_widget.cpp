// Reference for the FAST measurements: a trivial widget that repaints one 15 x 15 area per
// tick of a 5 ms precise timer, alternating two colours. What it costs is the floor of painting
// once a tick through Qt's widget path here. Measured by TickMeter (options there);
// scripts/measure-fast.sh runs it beside the panel.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "TickMeter.h"

namespace {

class Square final : public QWidget {
public:
    Square() {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(240, 160);
    }

    void Flip() {
        ++flips_;
        lit_ = !lit_;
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
    bool lit_ = false;
    long flips_ = 0;
    long paints_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    torvex::bench::TickMeter meter(torvex::bench::ReadMeterOptions(app));
    Square square;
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
