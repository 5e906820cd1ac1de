// The lamp surface, the view of all the processor's lamps: it shows each lamp as it changes, in
// the pictures' colours; a tick's changes are repainted together, at once and disc by disc;
// and every lamp is a child of the surface for a screen reader, named with its state.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QPaintEvent>
#include <QTest>
#include <cmath>

#include "Pixels.h"
#include "Spoken.h"
#include "drawing/Pictures.h"
#include "panel/LampPictures.h"
#include "panel/LampSurface.h"
#include "processor/Processor.h"

using torvex::Processor;
using torvex::panel::LampPictures;
using torvex::panel::LampSurface;
using torvex::panel::LED;
using torvex::panel::LEDByte;
using torvex::test::Picture;
using torvex::test::Spoken;

namespace {

const QColor kLit(255, 0, 0);
const QColor kDark(128, 0, 0);

QPoint DiscCentre(const LED& lamp) {
    return lamp.Box().topLeft() + QPoint(11, 11);
}

// The left edges of the lit discs along the middle row of a register display, from the left
// edge of its box, in the surface's picture.
QList<int> DiscsLeftEdges(LampSurface& surface, const LEDByte& display) {
    const Picture picture(surface);
    const QRect box = display.Box();
    QList<int> edges;
    bool inDisc = false;
    for (int x = box.left(); x <= box.right(); ++x) {
        const bool lit = picture.At(x, box.top() + 11) == kLit;
        if (lit && !inDisc)
            edges << x - box.left();
        inDisc = lit;
    }
    return edges;
}

// The regions of the paint events a widget gets.
struct PaintRecorder : QObject {
    explicit PaintRecorder(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
    std::vector<QRegion> regions;
};

// A surface on the screen, its first paint done, recording the paints after it.
struct ShownSurface {
    ShownSurface() {
        surface.show();
        exposed = QTest::qWaitForWindowExposed(&surface);
        QTest::qWait(20);
        paints.regions.clear();
    }
    Processor p;
    LampSurface surface{p};
    PaintRecorder paints{surface};
    bool exposed = false;
};

// A lamp's disc as a tick marks it dirty: the 15 x 15 square, and one pixel more around it
// where a fractional device pixel ratio smears its edge.
QRect Dirty(const LampSurface& surface, const LED& lamp) {
    const qreal ratio = surface.devicePixelRatioF();
    const int margin = ratio == std::floor(ratio) ? 0 : 1;
    return lamp.Disc().adjusted(-margin, -margin, margin, margin);
}

// What a screen reader is told: each event's type and the name of what it is about.
std::vector<std::pair<QAccessible::Event, QString>> told;
void Listen(QAccessibleEvent* event) {
    QAccessibleInterface* view = event->accessibleInterface();
    told.emplace_back(event->type(), view != nullptr ? view->text(QAccessible::Name) : QString());
}

}  // namespace

class LampViewTest : public QObject {
    Q_OBJECT

private slots:
    void lampShowsItsState() {
        Processor p;
        p.FetchLED.SetState(0);
        LampSurface surface(p);
        const LED& fetch = surface.FetchLED();
        QCOMPARE(&fetch.Watched(), &p.FetchLED);
        QCOMPARE(Picture(surface).At(DiscCentre(fetch)), kDark);
        QCOMPARE(Spoken(surface, fetch), QStringLiteral("FETCH lamp, dark"));
        p.FetchLED.SetState(1);
        const Picture lit(surface);
        const QPoint box = fetch.Box().topLeft();
        QCOMPARE(lit.At(DiscCentre(fetch)), kLit);
        QCOMPARE(lit.At(box + QPoint(5, 11)), kLit);  // the disc spans columns 4 to 18
        QCOMPARE(lit.At(box + QPoint(17, 11)), kLit);
        QCOMPARE(lit.At(box + QPoint(1, 1)), QColor(Qt::black));
        QCOMPARE(lit.At(box + QPoint(27, 27)), QColor(Qt::black));  // the lamp's own background
        QCOMPARE(Spoken(surface, fetch), QStringLiteral("FETCH lamp, lit"));
        QCOMPARE(fetch.Disc(), QRect(box + QPoint(4, 4), QSize(15, 15)));
    }

    void registerShowsItsBits_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("bits");
        QTest::newRow("300 keeps 44") << 300 << 44;
        QTest::newRow("-1 is 255") << -1 << 255;
        QTest::newRow("128") << 128 << 128;
        QTest::newRow("256 is 0") << 256 << 0;
    }
    void registerShowsItsBits() {
        QFETCH(int, value);
        QFETCH(int, bits);
        Processor p;
        LampSurface surface(p);
        const LEDByte& display = surface.AC();
        p.AC.SetValue(~bits);
        p.AC.SetValue(value);
        const Picture picture(surface);
        for (int i = 0; i < 8; ++i) {
            const bool lit = ((bits >> i) & 1) != 0;
            QCOMPARE(&display.LED1(i).Watched(), &p.AC.Bit(i));
            QCOMPARE(picture.At(DiscCentre(display.LED1(i))), lit ? kLit : kDark);
            QCOMPARE(Spoken(surface, display.LED1(i)),
                     QStringLiteral("AC bit %1, %2").arg(i).arg(lit ? "lit" : "dark"));
        }
        QCOMPARE(picture.At(DiscCentre(display.LED1(0)) + QPoint(18, 0)), QColor(Qt::black));
    }

    // Seen on screen: the eight discs of a row stand 40 pixels apart, except that the rows
    // built with Was7Bits (PC, MA) show their bit-7 disc, the leftmost, 2 pixels further
    // right.
    void was7BitsMovesOnlyTheLeftmostDisc() {
        Processor p;
        for (torvex::Register* reg : {&p.PC, &p.MA, &p.MB, &p.AC})
            reg->SetValue(255);
        LampSurface surface(p);
        const QList<int> discs = DiscsLeftEdges(surface, surface.MB());
        QCOMPARE(discs.size(), 8);
        for (int i = 1; i < 8; ++i)
            QCOMPARE(discs[i] - discs[i - 1], 40);
        QCOMPARE(DiscsLeftEdges(surface, surface.AC()), discs);
        QList<int> moved = discs;
        moved[0] += 2;
        QCOMPARE(DiscsLeftEdges(surface, surface.PC()), moved);
        QCOMPARE(DiscsLeftEdges(surface, surface.MA()), moved);
        QVERIFY(surface.PC().Was7Bits() && surface.MA().Was7Bits());
        QVERIFY(!surface.MB().Was7Bits() && !surface.AC().Was7Bits());
    }

    // A picture taken stays whole while more are drawn for other sizes and ratios after it,
    // as a window moved between screens asks for.
    void aPictureTakenOutlastsTheOnesDrawnAfterIt() {
        LampPictures pictures;
        const QPixmap& lit = pictures.Picture(true, torvex::drawing::kLampPictureSize, 1.0);
        const QImage& disc = pictures.Disc(false);
        for (int i = 1; i <= 16; ++i)
            pictures.Picture(i % 2 == 0, QSize(23, 23 + i), 1.0 + i / 4.0);
        QCOMPARE(lit.size(), torvex::drawing::kLampPictureSize);
        QCOMPARE(lit.toImage().pixelColor(11, 11), kLit);
        QCOMPARE(disc.size(), torvex::drawing::kLampDisc.size());
        QCOMPARE(disc.pixelColor(7, 7), kDark);
    }

    // During a tick changes are only marked; its end paints them in one paint event, before
    // it returns: each disc alone, neighbours on one black panel in one row as one rectangle.
    void aTickIsPaintedAtItsEnd() {
        ShownSurface shown;
        QVERIFY(shown.exposed);
        auto& [p, surface, paints, exposed] = shown;

        surface.BeginTick();
        p.PC.SetValue(p.PC.GetValue() ^ 0b11);  // bits 1 and 0, side by side
        p.AC.SetValue(p.AC.GetValue() ^ 0x80);
        p.OpcodeLED[0].SetState(1);  // AND and OPR: neighbours on the opcodes' panel
        p.OpcodeLED[7].SetState(1);
        p.RunLED.SetState(1);  // on a panel of its own, in the row of PC, AND and OPR
        p.ExecuteLED.SetState(1);
        QVERIFY(paints.regions.empty());
        surface.EndTick();
        QCOMPARE(paints.regions.size(), std::size_t{1});

        const QRegion& painted = paints.regions.front();
        const LEDByte& pc = surface.PC();
        const QRegion expected =
            QRegion(Dirty(surface, pc.LED1(1)) | Dirty(surface, pc.LED1(0))) +
            Dirty(surface, surface.AC().LED1(7)) +
            (Dirty(surface, surface.OpcodeLED(0)) | Dirty(surface, surface.OpcodeLED(7))) +
            Dirty(surface, surface.RunLED()) + Dirty(surface, surface.ExecuteLED());
        QCOMPARE(painted, expected);
        QCOMPARE(painted.rectCount(), 5);

        paints.regions.clear();
        surface.BeginTick();
        surface.EndTick();  // nothing changed: nothing painted
        QTest::qWait(20);
        QVERIFY(paints.regions.empty());
    }

    // A change outside a tick (a switch handler's) asks for the repaint of its disc alone,
    // which the event loop delivers.
    void aChangeOutsideATickIsPaintedByTheEventLoop() {
        ShownSurface shown;
        QVERIFY(shown.exposed);
        auto& [p, surface, paints, exposed] = shown;
        p.MB.SetValue(p.MB.GetValue() ^ 0x10);
        QVERIFY(paints.regions.empty());
        QTRY_COMPARE(paints.regions.size(), std::size_t{1});
        QCOMPARE(paints.regions.front(), QRegion(Dirty(surface, surface.MB().LED1(4))));
        p.MB.SetValue(p.MB.GetValue());  // the value it has: no lamp changes
        QTest::qWait(20);
        QCOMPARE(paints.regions.size(), std::size_t{1});
    }

    // Every lamp is a child of the surface for a screen reader: an indicator named with its
    // state, at its place on the screen, in the order of the rows.
    void lampsAreTheSurfacesChildrenForScreenReaders() {
        Processor p;
        LampSurface surface(p);
        surface.show();
        QVERIFY(QTest::qWaitForWindowExposed(&surface));
        p.PC.SetValue(0x80);
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&surface);
        QVERIFY(view != nullptr);
        QCOMPARE(view->childCount(), LampSurface::kLamps);  // no captions on a bare surface
        QCOMPARE(view->text(QAccessible::Name), QStringLiteral("Lamps"));
        for (int i = 0; i < LampSurface::kLamps; ++i) {
            const LED& lamp = surface.LampAt(i);
            QAccessibleInterface* child = view->child(i);
            QVERIFY(child != nullptr);
            QCOMPARE(lamp.Index(), i);
            QCOMPARE(child->role(), QAccessible::Indicator);
            QCOMPARE(child->text(QAccessible::Name), lamp.SpokenName());
            QCOMPARE(child->parent(), view);
            QCOMPARE(view->indexOfChild(child), i);
            QCOMPARE(child->rect(),
                     QRect(surface.mapToGlobal(lamp.Box().topLeft()), QSize(31, 31)));
            QCOMPARE(view->childAt(child->rect().center().x(), child->rect().center().y()), child);
            QCOMPARE(view->child(i), child);  // the same interface each time
        }
        QCOMPARE(view->child(0)->text(QAccessible::Name), QStringLiteral("PC bit 7, lit"));
        QCOMPARE(view->child(1)->text(QAccessible::Name), QStringLiteral("PC bit 6, dark"));
        QCOMPARE(view->child(8)->text(QAccessible::Name), QStringLiteral("AND lamp, dark"));
        QCOMPARE(view->child(9)->text(QAccessible::Name), QStringLiteral("OPR lamp, dark"));
        QCOMPARE(view->child(10)->text(QAccessible::Name), QStringLiteral("RUN lamp, dark"));
        QCOMPARE(view->child(LampSurface::kLamps - 1)->text(QAccessible::Name),
                 QStringLiteral("EXECUTE lamp, dark"));
        QCOMPARE(view->child(LampSurface::kLamps), nullptr);
    }

    // While no screen reader listens, a lamp's change tells none, nor builds what it would be
    // told.
    void lampChangesAreToldToNoOneWhileNoScreenReaderListens() {
        Processor p;
        LampSurface surface(p);
        told.clear();
        const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(Listen);
        QVERIFY(!QAccessible::isActive());
        surface.BeginTick();
        p.RunLED.SetState(1);
        surface.EndTick();
        p.MA.SetValue(p.MA.GetValue() ^ 1);
        QAccessible::installUpdateHandler(previous);
        QVERIFY(told.empty());
    }

    // A listening screen reader is told of each lamp's change, in a tick or out of one.
    void lampChangesAreToldToAListeningScreenReader() {
        Processor p;
        LampSurface surface(p);
        p.DeferLED.SetState(0);
        QAccessible::setActive(true);
        if (!QAccessible::isActive())
            QSKIP("this platform has no accessibility bridge to switch on");
        told.clear();
        const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(Listen);
        surface.BeginTick();
        p.DeferLED.SetState(1);
        surface.EndTick();
        p.MA.SetValue(p.MA.GetValue() ^ 1);
        QAccessible::installUpdateHandler(previous);
        QAccessible::setActive(false);
        const std::vector<std::pair<QAccessible::Event, QString>> expected = {
            {QAccessible::NameChanged, QStringLiteral("DEFER lamp, lit")},
            {QAccessible::NameChanged,
             QStringLiteral("MA bit 0, ") + ((p.MA.GetValue() & 1) != 0 ? "lit" : "dark")}};
        QCOMPARE(told, expected);
    }
};

QTEST_MAIN(LampViewTest)
#include "LampViewTest.moc"
