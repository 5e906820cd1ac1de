/*
 * Prices a Qt program's event loop by reading process counters before and after a nested
 * QEventLoop and printing the differences as rates. ReadMeterOptions turns name and value pairs
 * into settings, which a TickMeter then holds. Measure publishes its loop through window_ and
 * target_, so that Tick(), called by handlers running inside that loop, can end it early;
 * otherwise a single-shot timer does. Because those members describe one window at a time,
 * measurements must follow one another, never nest, and Read has to be called on the main thread
 * for its per-thread figure to be that thread's.
 */
#include "TickMeter.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCursor>
#include <QPoint>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Under valgrind's callgrind the window's counts are zeroed and dumped; elsewhere, and in a
// build without valgrind's headers, these do nothing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TORVEX_ZERO_COUNTS() CALLGRIND_ZERO_STATS
#define TORVEX_DUMP_COUNTS() CALLGRIND_DUMP_STATS_AT("window")
#define TORVEX_ON_VALGRIND() (RUNNING_ON_VALGRIND != 0)
#else
// The empty forms leave just the caller's semicolon, so an if with one of these as its body still
// compiles, to an empty statement.
#define TORVEX_ZERO_COUNTS()
#define TORVEX_DUMP_COUNTS()
#define TORVEX_ON_VALGRIND() false
#endif

namespace torvex::bench {

namespace {

// Callers rely on this not returning: ReadMeterOptions goes straight on to args[i + 1] after the
// check that it exists.
[[noreturn]] void BadOptions(const QString& complaint) {
    std::fprintf(stderr,
                 "%s\noptions: [--seconds S] [--settle MS] [--x-pid PID] [--ticks N] "
                 "[--stopped S] [--memory-window 0|1] [--pointer X,Y] [--x-callgrind 0|1]\n",
                 qPrintable(complaint));
    std::exit(2);
}

double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

long Switches(const rusage& usage) {
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

// Voluntary and involuntary context switches of one thread, from its status file.
long ThreadSwitches(const std::filesystem::path& status) {
    std::ifstream in(status);
    long sum = 0;
    for (std::string line; std::getline(in, line);) {
        // The text matched is the common tail of the voluntary and nonvoluntary lines, so both are
        // added. A thread that has ended meanwhile has no file to open, and counts 0.
        if (line.find("ctxt_switches:") != std::string::npos)
            sum += std::stol(line.substr(line.find(':') + 1));
    }
    return sum;
}

// User plus system time of a whole process, from its stat file (in clock ticks).
double ProcessCpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    // The fields after the command name, which may hold spaces, start with field 3.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    // Reads away fields 3 to 13, which leaves the stream at field 14, user time, with system time
    // next. With 100 clock ticks a second, 250 and 50 there make 3.0 seconds.
    for (int i = 3; i < 14; ++i)
        fields >> field;
    unsigned long long user = 0, system = 0;
    fields >> user >> system;
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

MeterOptions ReadMeterOptions(const QCoreApplication& app) {
    MeterOptions options;
    const QStringList args = app.arguments();
    // Starts past the program name and steps by pairs; an option given twice keeps its last value.
    for (qsizetype i = 1; i < args.size(); i += 2) {
        const QString& name = args[i];
        if (i + 1 >= args.size())
            BadOptions(name + " needs a value");
        bool ok = false;
        const QString& value = args[i + 1];
        if (name == QLatin1String("--seconds")) {
            options.seconds = value.toDouble(&ok);
            ok = ok && options.seconds > 0;
        } else if (name == QLatin1String("--settle")) {
            options.settleMs = value.toInt(&ok);
            ok = ok && options.settleMs >= 0;
        } else if (name == QLatin1String("--x-pid")) {
            options.xServer = value.toInt(&ok);
            ok = ok && options.xServer > 0;
        } else if (name == QLatin1String("--ticks")) {
            options.ticks = value.toLong(&ok);
            ok = ok && options.ticks > 0;
        } else if (name == QLatin1String("--stopped")) {
            options.stoppedSeconds = value.toDouble(&ok);
            ok = ok && options.stoppedSeconds >= 0;
        } else if (name == QLatin1String("--memory-window")) {
            const int on = value.toInt(&ok);
            ok = ok && (on == 0 || on == 1);
            options.memoryWindow = on == 1;
        } else if (name == QLatin1String("--pointer")) {
            const QStringList xy = value.split(QLatin1Char(','));
            bool okY = false;
            // Without exactly two parts, ok keeps its initial false and the value is refused. The
            // two results need separate flags, or a good Y would hide a bad X.
            if (xy.size() == 2) {
                options.pointerX = xy[0].toInt(&ok);
                options.pointerY = xy[1].toInt(&okY);
            }
            ok = ok && okY;
            options.pointer = true;
        } else if (name == QLatin1String("--x-callgrind")) {
            const int on = value.toInt(&ok);
            ok = ok && (on == 0 || on == 1);
            options.xCallgrind = on == 1;
        } else {
            BadOptions("unknown option " + name);
        }
        if (!ok)
            BadOptions("bad value for " + name + ": " + value);
    }
    return options;
}

void Wait(int milliseconds) {
    // A nested loop rather than a sleep, so the program's own timers and paints go on during the
    // wait.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

Usage Read(pid_t xServer) {
    Usage u;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    u.wall = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    rusage self{}, mainThread{};
    getrusage(RUSAGE_SELF, &self);  // Linux sums every thread into it
    // Counts the calling thread alone.
    getrusage(RUSAGE_THREAD, &mainThread);
    u.user = Seconds(self.ru_utime);
    u.system = Seconds(self.ru_stime);
    u.switches = Switches(self);
    u.mainSwitches = Switches(mainThread);
    // Comes after this process's own counters, so at the closing reading the walk through /proc is
    // not charged to the window.
    if (xServer > 0) {
        u.xCpu = ProcessCpuSeconds(xServer);
        std::error_code error;
        const std::filesystem::path tasks = "/proc/" + std::to_string(xServer) + "/task";
        // Goes through the task directory because the status file of the process itself covers its
        // main thread only. If the directory cannot be opened, the error code makes the range
        // empty instead of throwing.
        for (const auto& task : std::filesystem::directory_iterator(tasks, error))
            u.xSwitches += ThreadSwitches(task.path() / "status");
    }
    return u;
}

namespace {

// Sends a command to the X server's callgrind (zero or dump its counts), and waits for it.
void XCallgrind(pid_t xServer, const char* command) {
    const std::string line =
        "callgrind_control " + std::string(command) + " " + std::to_string(xServer) + " >/dev/null";
    // std::system blocks until the command has ended. A failure is only reported, and the
    // measurement goes on.
    if (std::system(line.c_str()) != 0)
        std::fprintf(stderr, "%s failed\n", line.c_str());
}

}  // namespace

void TickMeter::MeasureWindow(const char* label) {
    // Moved before settling, so that the redrawing it causes is over when the window opens.
    if (options_.pointer)
        QCursor::setPos(QPoint(options_.pointerX, options_.pointerY));
    Wait(options_.settleMs);
    Measure(label, options_.seconds, options_.ticks);
}

void TickMeter::MeasureStill(const char* label, double seconds) {
    // Passes 0 for the ticks whatever --ticks says, so time alone ends the window and this
    // process's callgrind counts are left alone.
    Measure(label, seconds, 0);
}

void TickMeter::Measure(const char* label, double seconds, long ticks) {
    QEventLoop window;
    QTimer limit;
    limit.setSingleShot(true);
    limit.setTimerType(Qt::PreciseTimer);
    QObject::connect(&limit, &QTimer::timeout, &window, &QEventLoop::quit);
    // A count of ticks that never comes ends the window after far more than its nominal time.
    const double limitSeconds = ticks > 0 ? 600 + static_cast<double>(ticks) : seconds;

    window_ = &window;
    target_ = ticks;
    const bool xCounts = options_.xCallgrind && options_.xServer > 0;
    // Done before the timer starts and the first reading is taken, since running the command takes
    // time itself; the dump likewise waits until after the last reading.
    if (xCounts)
        XCallgrind(options_.xServer, "-z");
    // For 3000 ticks the limit is 3600 seconds, or 3600000 ms.
    limit.start(static_cast<int>(limitSeconds * 1000));
    ticksAtOpen_ = ticks_;
    const Usage from = Read(options_.xServer);
    // Zeroing after the first reading and dumping before the second keeps the readings' own
    // instructions out of the dump.
    if (ticks > 0)
        TORVEX_ZERO_COUNTS();
    window.exec();
    if (ticks > 0)
        TORVEX_DUMP_COUNTS();
    const Usage to = Read(options_.xServer);
    if (xCounts)
        XCallgrind(options_.xServer, "-d");
    // The loop is local to this call, so a later Tick() must not find its address here.
    window_ = nullptr;
    const long counted = ticks_ - ticksAtOpen_;
    if (ticks > 0 && counted < ticks)
        std::fprintf(stderr, "%s: only %ld of %ld ticks came\n", label, counted, ticks);

    const double elapsed = to.wall - from.wall;
    const double cpu = (to.user - from.user) + (to.system - from.system);
    // Divides by the time measured, not the time asked for, as a window ended by ticks has no set
    // length. With 0.6465 CPU seconds over 15 seconds and 3000 ticks, cpu_pct is 4.31 and
    // cpu_us_per_tick 215.5. Threads running in parallel can take cpu_pct above 100.
    auto perSecond = [elapsed](double count) { return count / elapsed; };
    std::printf(
        "%s seconds=%.3f ticks=%ld ticks_per_s=%.3f cpu_pct=%.3f user_pct=%.3f sys_pct=%.3f "
        "cpu_us_per_tick=%.1f ctxsw_per_s=%.1f main_ctxsw_per_s=%.1f",
        label, elapsed, counted, perSecond(static_cast<double>(counted)), 100 * perSecond(cpu),
        100 * perSecond(to.user - from.user), 100 * perSecond(to.system - from.system),
        counted > 0 ? 1e6 * cpu / static_cast<double>(counted) : 0.0,
        perSecond(static_cast<double>(to.switches - from.switches)),
        perSecond(static_cast<double>(to.mainSwitches - from.mainSwitches)));
    if (options_.xServer > 0) {
        std::printf(" x_cpu_pct=%.3f x_ctxsw_per_s=%.1f", 100 * perSecond(to.xCpu - from.xCpu),
                    perSecond(static_cast<double>(to.xSwitches - from.xSwitches)));
    }
    std::printf(" valgrind=%d\n", TORVEX_ON_VALGRIND() ? 1 : 0);
    std::fflush(stdout);
}

}  // namespace torvex::bench
