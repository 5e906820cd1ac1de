// What the lamps show on a real screen, checked against the machine tick by tick. The panel
// runs the counting loop (bench/counting-loop.asm) at FAST under an X server; after each
// tick, once the tick has painted and flushed its lamps and before the next one, the lamps'
// area is read back from the X server and every lamp's disc compared with the state of its
// lamp: the lit or the dark picture, to the pixel at ratio 1 (at other ratios the disc's
// centre). Not a test: run it by hand under Xvfb (scripts/check-lamps.sh).
//
// --drop N checks the check: on N ticks, one in every five, one lamp that the tick changed is
// left out of the tick's paint, as if the surface had lost it; a good check finds that lamp
// wrong each time. Its readings are counted apart (drops, caught), and a full repaint after
// the tick shows it again.
//
//   lamp_check [--qt-defaults] [--ticks N] [--drop N]
//     --qt-defaults  leave out the display defaults that main() sets (as fast_panel does)
//     --ticks N      ticks to check (default 1200); with --drop, at least 5 a drop
#include <QApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <array>
#include <cstdio>
#include <string>
#include <utility>

#include "DisplayOption.h"
#include "PanelDriver.h"
#include "panel/LampPictures.h"
#include "panel/LampSurface.h"

namespace {

using torvex::panel::LampSurface;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "lamp_check: %s\n", what);
    std::exit(1);
}

// Leaves one lamp's disc out of the surface's next paint: the paint event is answered with a
// paint of its region less that disc.
class Dropper final : public QObject {
public:
    explicit Dropper(LampSurface& surface) : surface_(surface) { surface.installEventFilter(this); }

    void DropNext(int lamp) { next_ = lamp; }
    // The lamp left out of the last paint, or -1; each call forgets it.
    int TakeDropped() { return std::exchange(dropped_, -1); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint || next_ < 0)
            return false;
        const QRegion region = static_cast<QPaintEvent*>(event)->region();
        const QRect disc = surface_.LampAt(next_).Disc().adjusted(-1, -1, 1, 1);
        if (!region.intersects(disc))
            return false;
        dropped_ = std::exchange(next_, -1);
        QPaintEvent less(region - disc);
        QCoreApplication::sendEvent(&surface_, &less);
        return true;
    }

private:
    LampSurface& surface_;
    int next_ = -1;
    int dropped_ = -1;
};

struct Counts {
    long ticks = 0, readings = 0, right = 0, wrong = 0, garbled = 0;
    long drops = 0, caught = 0;
};

class Checker {
public:
    Checker(torvex::panel::FrontPanel& panel, long ticks, long drops)
        : panel_(panel),
          surface_(panel.Lamps()),
          dropper_(surface_),
          ticks_(ticks),
          drops_(drops),
          ratio_(panel.devicePixelRatioF()) {
        Remember();
    }

    // After each tick of the run clock: read the screen, then choose the next tick's drop.
    void AfterTick() {
        if (counts_.ticks >= ticks_)
            return;
        ++counts_.ticks;
        const int dropped = dropper_.TakeDropped();
        const QImage screen = Capture();
        for (int i = 0; i < LampSurface::kLamps; ++i) {
            const int reading = Read(screen, surface_.LampAt(i));
            const int state = surface_.LampAt(i).Lit() ? 1 : 0;
            if (i == dropped) {
                ++counts_.drops;
                counts_.caught += reading != state ? 1 : 0;
                continue;
            }
            ++counts_.readings;
            if (reading == state) {
                ++counts_.right;
            } else if (reading < 0) {
                ++counts_.garbled;
            } else {
                ++counts_.wrong;
                std::fprintf(stderr, "tick %ld: lamp %d shows %d, is %d\n", counts_.ticks, i,
                             reading, state);
            }
        }
        if (dropped >= 0)
            surface_.repaint();  // the lost lamp is shown again before the next tick
        Remember();
        if (counts_.drops < drops_ && counts_.ticks % 5 == 4)
            pendingDrop_ = true;
    }

    // Before each tick: a drop chosen, it goes to the first lamp that the tick changes.
    void BeforePaint() {
        if (!pendingDrop_)
            return;
        for (int i = 0; i < LampSurface::kLamps; ++i) {
            if (surface_.LampAt(i).Lit() != before_.at(static_cast<std::size_t>(i))) {
                dropper_.DropNext(i);
                pendingDrop_ = false;
                return;
            }
        }
    }

    bool Done() const { return counts_.ticks >= ticks_; }
    const Counts& Result() const { return counts_; }

private:
    void Remember() {
        for (int i = 0; i < LampSurface::kLamps; ++i)
            before_.at(static_cast<std::size_t>(i)) = surface_.LampAt(i).Lit();
    }

    QImage Capture() {
        const QPoint at = surface_.mapTo(&panel_, QPoint(0, 0));
        QImage image =
            panel_.screen()
                ->grabWindow(panel_.winId(), at.x(), at.y(), surface_.width(), surface_.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(1);
        return image;
    }

    // 1 lit, 0 dark, -1 neither picture.
    int Read(const QImage& screen, const torvex::panel::LED& lamp) {
        const QRect disc = lamp.Disc();
        if (ratio_ != 1.0) {
            const QPoint centre(static_cast<int>((disc.left() + 7.5) * ratio_),
                                static_cast<int>((disc.top() + 7.5) * ratio_));
            const QRgb pixel = screen.pixel(centre);
            return pixel == qRgb(255, 0, 0) ? 1 : pixel == qRgb(128, 0, 0) ? 0 : -1;
        }
        const QImage seen = screen.copy(disc);
        for (int lit : {1, 0}) {
            if (seen == pictures_.Disc(lit == 1))
                return lit;
        }
        return -1;
    }

    torvex::panel::FrontPanel& panel_;
    LampSurface& surface_;
    Dropper dropper_;
    torvex::panel::LampPictures pictures_;
    long ticks_, drops_;
    qreal ratio_;
    std::array<bool, LampSurface::kLamps> before_{};
    bool pendingDrop_ = false;
    Counts counts_;
};

}  // namespace

int main(int argc, char* argv[]) {
    torvex::bench::ApplyDisplayOption(argc, argv);
    QApplication app(argc, argv);
    long ticks = 1200, drops = 0;
    const QStringList args = QApplication::arguments();
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        bool ok = false;
        if (args[i] == QLatin1String("--ticks")) {
            ticks = args[i + 1].toLong(&ok);
        } else if (args[i] == QLatin1String("--drop")) {
            drops = args[i + 1].toLong(&ok);
        }
        if (!ok)
            Fail("options: [--qt-defaults] [--ticks N] [--drop N]");
    }
    ticks = std::max(ticks, 5 * drops + 5);

    torvex::panel::FrontPanel panel;
    panel.show();
    if (!QTest::qWaitForWindowExposed(&panel))
        Fail("the window did not show");
    QTest::qWait(200);  // the first tick has stopped the machine
    torvex::test::KeyIn(panel, 0, torvex::test::kCountingLoop);
    torvex::test::LoadAddress(panel, 0);
    QTest::qWait(100);

    Checker checker(panel, ticks, drops);
    // The panel's own handler of the tick was connected first, so this one runs after it: the
    // tick has painted and flushed by then. The drop is chosen in the tick's paint, which the
    // surface's filter sees; here only its lamp is picked, from what the tick changed.
    QObject::connect(&panel.Timer2().Clock(), &QTimer::timeout, [&] { checker.AfterTick(); });
    struct PickDrop final : QObject {
        explicit PickDrop(Checker& c) : checker(c) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                checker.BeforePaint();
            return false;
        }
        Checker& checker;
    } pick(checker);
    panel.Lamps().installEventFilter(&pick);  // after the dropper's, so it is asked first

    torvex::test::Flick(panel.Run());
    while (!checker.Done() && panel.processor().IsRunning())
        QTest::qWait(50);
    torvex::test::Press(panel.Halt());
    QTest::qWait(100);
    torvex::test::Release(panel.Halt());

    const Counts& c = checker.Result();
    std::printf(
        "lamp_check ratio=%g ticks=%ld readings=%ld right=%ld wrong=%ld garbled=%ld "
        "drops=%ld caught=%ld\n",
        panel.devicePixelRatioF(), c.ticks, c.readings, c.right, c.wrong, c.garbled, c.drops,
        c.caught);
    const bool clean = drops > 0 ? c.caught == c.drops : c.wrong == 0 && c.garbled == 0;
    return clean && c.ticks == ticks ? 0 : 1;
}
