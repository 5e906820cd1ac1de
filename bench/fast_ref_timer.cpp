// Reference for the FAST measurements: a bare 5 ms precise timer that does nothing per tick, in
// a Qt Widgets application connected to the display as the panel is, with no window. What it
// costs is the floor of waking up 200 times a second here. Measured by TickMeter (options
// there); scripts/measure-fast.sh runs it beside the panel.
#include <QApplication>
#include <QTimer>

#include "TickMeter.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    torvex::bench::TickMeter meter(torvex::bench::ReadMeterOptions(app));
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&meter] { meter.Tick(); });
    timer.start();
    meter.MeasureWindow("run");
    return 0;
}
