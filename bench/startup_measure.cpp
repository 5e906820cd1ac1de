// Measures the emulator's start: from the process's own start (as the kernel records it) to
// the end of the panel's first paint, then the resident memory once it has stood idle for a
// second. It builds the window exactly as main() does. Not a test: run it by hand, under a
// real X server (xvfb-run) for figures a user would see.
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "panel/FrontPanel.h"

namespace {

// Milliseconds since this process started, from /proc/self/stat and the boot-time clock.
double MillisecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 3; i < 22; ++i)
        fields >> field;  // field 22 is the start time
    unsigned long long startTicks = 0;
    fields >> startTicks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs =
        static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    return nowMs -
           static_cast<double>(startTicks) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// Notes the end of the first paint of the panel's face.
class FirstPaint final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && shownAtMs < 0) {
            const bool handled = watched->event(event);
            shownAtMs = MillisecondsSinceProcessStart();
            return handled;
        }
        return false;
    }
    double shownAtMs = -1;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    torvex::panel::FrontPanel panel;
    FirstPaint first;
    panel.Face().installEventFilter(&first);
    panel.show();
    QTimer::singleShot(1000, &app, [&] {
        std::printf(
            "first frame painted %.1f ms after the process started (clock ticks of %ld ms)\n",
            first.shownAtMs, 1000 / sysconf(_SC_CLK_TCK));
        std::printf("resident memory, idle: %.1f MB\n",
                    static_cast<double>(ResidentKiB()) / 1024.0);
        app.quit();
    });
    return QApplication::exec();
}
