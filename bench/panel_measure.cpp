// Measures the panel's run clock in the real event loop, with the window shown (offscreen):
// an endless loop at FAST, then the machine standing stopped. Prints major states a second
// against the nominal 200, the CPU time used, the run clock's wake-ups while stopped and the
// resident memory. Not a test: run it by hand on a quiet machine.
//
//   panel_measure [run seconds, default 10] [further minutes at FAST for the memory, default 0]
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

#include "panel/FrontPanel.h"

namespace {

// Counts major states: each one lights exactly one of the state lamps.
class StateCounter final : public torvex::LampObserver {
public:
    explicit StateCounter(torvex::Processor& p)
        : watching_{p.FetchLED.Watch(*this), p.DeferLED.Watch(*this), p.ExecuteLED.Watch(*this)} {}
    void LampChanged(const torvex::Lamp& lamp) override { count += lamp.State(); }
    long count = 0;

private:
    torvex::LampAttachment watching_[3];
};

double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

double UserSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return Seconds(usage.ru_utime);
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

long ResidentKiB() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) / 1024;
}

void Wait(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runSeconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const int longMinutes = argc > 2 ? std::max(0, std::atoi(argv[2])) : 0;

    torvex::panel::FrontPanel panel;
    panel.show();
    Wait(200);  // shown, and the first tick has stopped the machine
    torvex::Processor& p = panel.processor();
    StateCounter states(p);

    // 020: JMP 020, started as RUN does.
    p.memory.Store(020, 0240);
    p.PC.SetValue(020);
    p.Start();
    Wait(1000);  // settle

    std::vector<long> perSecond;
    QElapsedTimer wall;
    wall.start();
    const double cpuBefore = CpuSeconds();
    const double userBefore = UserSeconds();
    const long statesBefore = states.count;
    for (int s = 0; s < runSeconds; ++s) {
        const long before = states.count;
        Wait(1000);
        perSecond.push_back(states.count - before);
    }
    const double seconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    const double cpu = CpuSeconds() - cpuBefore;
    const double user = UserSeconds() - userBefore;
    const long rss10 = ResidentKiB();
    const double rate = static_cast<double>(states.count - statesBefore) / seconds;
    const auto [lo, hi] = std::minmax_element(perSecond.begin(), perSecond.end());
    std::printf(
        "FAST run, %.2f s: %.2f major states/s (nominal 200, %.2f %%), per second %ld..%ld\n",
        seconds, rate, 100.0 * rate / 200.0, *lo, *hi);
    std::printf("CPU time: %.3f s, %.2f %% of one core (user %.3f s, system %.3f s)\n", cpu,
                100.0 * cpu / seconds, user, cpu - user);
    std::printf("resident memory after the run: %ld KiB\n", rss10);

    // Stopped: the run clock must not wake up at all.
    p.StopRun();
    Wait(100);
    long wakeUps = 0;
    QObject::connect(&panel.Timer2().Clock(), &QTimer::timeout, [&] { ++wakeUps; });
    const double cpuStopped = CpuSeconds();
    Wait(3000);
    std::printf("stopped for 3 s: %ld run-clock wake-ups, CPU %.3f s (machine %s)\n", wakeUps,
                CpuSeconds() - cpuStopped, p.IsStopped() ? "stopped" : "NOT stopped");

    if (longMinutes > 0) {
        p.Start();
        for (int m = 1; m <= longMinutes; ++m) {
            Wait(60 * 1000);
            std::printf("after %d min more at FAST: resident memory %ld KiB\n", m, ResidentKiB());
            std::fflush(stdout);
        }
    }
    return 0;
}
