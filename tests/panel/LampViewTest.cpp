// The lamp and register-display views: they show the processor's lamps as they change, in
// the pictures' colours, and say so to a screen reader.
#include <QTest>

#include "Pixels.h"
#include "Spoken.h"
#include "panel/LED.h"
#include "panel/LEDByte.h"
#include "panel/LampPictures.h"
#include "processor/Processor.h"

using torvex::test::Picture;
using torvex::test::Spoken;

namespace {

const QColor kLit(255, 0, 0);
const QColor kDark(128, 0, 0);

// The centre of lamp i's disc within a register display.
QPoint DiscCentre(const torvex::panel::LEDByte& display, int i) {
    return display.LED1(i).geometry().topLeft() + QPoint(11, 11);
}

// The left edges of the lit discs along the middle row of a register display's picture.
QList<int> DiscsLeftEdges(torvex::panel::LEDByte& display) {
    display.resize(311, 31);
    const Picture picture(display);
    QList<int> edges;
    bool inDisc = false;
    for (int x = 0; x < display.width(); ++x) {
        const bool lit = picture.At(x, 11) == kLit;
        if (lit && !inDisc)
            edges << x;
        inDisc = lit;
    }
    return edges;
}

struct PaintCounter : QObject {
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    int count = 0;
};

}  // namespace

class LampViewTest : public QObject {
    Q_OBJECT

private slots:
    void lampShowsItsState() {
        torvex::Lamp lamp;
        torvex::panel::LampPictures pictures;
        torvex::panel::LED view(lamp, QStringLiteral("FETCH lamp"), pictures, nullptr);
        view.resize(31, 31);
        QCOMPARE(Picture(view).At(11, 11), kDark);
        QCOMPARE(Spoken(view), QStringLiteral("FETCH lamp, dark"));
        lamp.SetState(1);
        const Picture lit(view);
        QCOMPARE(lit.At(11, 11), kLit);
        QCOMPARE(lit.At(5, 11), kLit);  // the disc spans columns 4 to 18
        QCOMPARE(lit.At(17, 11), kLit);
        QCOMPARE(lit.At(1, 1), QColor(Qt::black));
        QCOMPARE(lit.At(27, 27), QColor(Qt::black));  // the lamp's own background
        QCOMPARE(Spoken(view), QStringLiteral("FETCH lamp, lit"));
    }

    // A change of the lamp repaints its view on screen, not only in a fresh grab().
    void lampRepaintsOnChange() {
        torvex::Lamp lamp;
        torvex::panel::LampPictures pictures;
        torvex::panel::LED view(lamp, QStringLiteral("RUN lamp"), pictures, nullptr);
        view.resize(31, 31);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        PaintCounter paints(view);
        QTest::qWait(50);  // the first paint after showing
        paints.count = 0;
        lamp.SetState(1);
        QTRY_VERIFY(paints.count > 0);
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
        torvex::Processor p;
        torvex::panel::LampPictures pictures;
        torvex::panel::LEDByte display(p.AC, QStringLiteral("AC"), false, pictures, nullptr);
        display.resize(311, 31);
        p.AC.SetValue(~bits);
        p.AC.SetValue(value);
        const Picture picture(display);
        for (int i = 0; i < 8; ++i) {
            const bool lit = ((bits >> i) & 1) != 0;
            QCOMPARE(picture.At(DiscCentre(display, i)), lit ? kLit : kDark);
            QCOMPARE(Spoken(display.LED1(i)),
                     QStringLiteral("AC bit %1, %2").arg(i).arg(lit ? "lit" : "dark"));
        }
        QCOMPARE(picture.At(DiscCentre(display, 0) + QPoint(18, 0)), QColor(Qt::black));
    }

    // Seen on screen: the eight discs stand 40 pixels apart, except that a display built with
    // Was7Bits (PC, MA) shows its bit-7 disc, the leftmost, 2 pixels further right. The
    // setting counts when the display is built.
    void was7BitsMovesOnlyTheLeftmostDisc() {
        torvex::Processor p;
        torvex::panel::LampPictures pictures;
        p.PC.SetValue(255);
        torvex::panel::LEDByte plain(p.PC, QStringLiteral("MB"), false, pictures, nullptr);
        torvex::panel::LEDByte moved(p.PC, QStringLiteral("PC"), true, pictures, nullptr);
        const QList<int> discs = DiscsLeftEdges(plain);
        QCOMPARE(discs.size(), 8);
        for (int i = 1; i < 8; ++i)
            QCOMPARE(discs[i] - discs[i - 1], 40);
        QList<int> expected = discs;
        expected[0] += 2;
        QCOMPARE(DiscsLeftEdges(moved), expected);

        moved.SetWas7Bits(false);
        QCOMPARE(moved.Was7Bits(), false);
        QCOMPARE(DiscsLeftEdges(moved), expected);
    }
};

QTEST_MAIN(LampViewTest)
#include "LampViewTest.moc"
