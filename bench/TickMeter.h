// What a ticking Qt program costs, measured from inside it over a window of wall-clock time:
// CPU time of all its threads against the wall clock, context switches of all its threads and
// of its main thread, the same for the X server it draws on (given by process id), and the
// ticks it made. The FAST programs (the panel and the two reference programs) share it, so
// that their figures are taken exactly alike; scripts/measure-fast.sh runs them.
//
// Options, after Qt's own:
//   --seconds S    length of the measured window (default 15)
//   --settle MS    time the program ticks before the window opens (default 1000)
//   --x-pid PID    the X server whose CPU and context switches to count as well
//   --ticks N      end the window after N ticks instead of S seconds; under callgrind the
//                  counts are zeroed when the window opens and dumped when it closes
//   --stopped S    (the panel) seconds to watch the stopped machine after the run (default 3;
//                  0 skips it)
//   --memory-window 1  (the panel) open View > Memory before the run and keep it following;
//                  its open time is printed, and its wake-ups count with the run clock's
//                  while stopped
//   --pointer X,Y  put the X pointer there on the screen before settling. Xvfb draws its
//                  pointer itself: a flush whose bounds meet it makes the server take the
//                  pointer off and draw it again, a cost of where the pointer is, not of
//                  the program
//   --x-callgrind 1  the X server (--x-pid) runs under valgrind's callgrind: its counts are
//                  zeroed when the window opens and dumped when it closes (callgrind_control)
#pragma once

#include <sys/types.h>

#include <QEventLoop>

class QCoreApplication;

namespace torvex::bench {

struct MeterOptions {
    double seconds = 15;
    int settleMs = 1000;
    pid_t xServer = 0;
    long ticks = 0;  // 0: a window of seconds
    double stoppedSeconds = 3;
    bool memoryWindow = false;
    bool pointer = false;  // put the pointer at pointerX, pointerY
    int pointerX = 0, pointerY = 0;
    bool xCallgrind = false;
};

// Reads the options above from the application's arguments; exits with a message on a bad one.
MeterOptions ReadMeterOptions(const QCoreApplication& app);

// Runs the event loop for the given time.
void Wait(int milliseconds);

// One reading of the counters.
struct Usage {
    double wall = 0;  // seconds on the monotonic clock
    double user = 0, system = 0;
    long switches = 0;      // voluntary + involuntary, all threads of this process
    long mainSwitches = 0;  // the same for the main thread alone
    double xCpu = 0;        // the X server's CPU seconds
    long xSwitches = 0;     // the X server's context switches, all its threads
};
Usage Read(pid_t xServer);

class TickMeter {
public:
    explicit TickMeter(const MeterOptions& options) : options_(options) {}

    // Called on every tick of the program being measured.
    void Tick() {
        ++ticks_;
        if (window_ != nullptr && target_ > 0 && ticks_ - ticksAtOpen_ == target_)
            window_->quit();
    }

    // Lets the program settle, then measures one window and prints it as one line of
    // key=value pairs after the label, e.g. "run seconds=15.00 ticks=3000 ticks_per_s=200.00
    // cpu_pct=4.31 ...".
    void MeasureWindow(const char* label);

    // Measures the given seconds at once, without settling or a tick count to wait for; the
    // ticks are then the wake-ups of whatever calls Tick().
    void MeasureStill(const char* label, double seconds);

private:
    void Measure(const char* label, double seconds, long ticks);

    MeterOptions options_;
    long ticks_ = 0;
    // The open window, the tick count when it opened and the count that closes it (0: none).
    QEventLoop* window_ = nullptr;
    long ticksAtOpen_ = 0;
    long target_ = 0;
};

}  // namespace torvex::bench
