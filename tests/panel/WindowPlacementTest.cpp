// Where the memory and messages windows open beside the panel: a table of screens and window
// managers' frames for the placement itself, and the real windows on screens of the sizes
// the table names (the offscreen platform is given each screen by a ctest variant).
#include <QTest>

#include "panel/WindowPlacement.h"

using namespace torvex::panel;

namespace {

// The panel's frame at the centre of the screen, as it first opens.
QRect Centred(const QRect& screen, const QSize& size) {
    QRect panel(QPoint(), size);
    panel.moveCenter(screen.center());
    return panel;
}

bool Apart(const QRect& a, const QRect& b) {
    return !a.intersects(b);
}

}  // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    // The panel is 910 x 403 inside, the memory window 450 x 620, the messages window
    // 770 x 240; a window manager adds a title bar and borders to each.
    void windowsOpenSideBySide_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QMargins>("frame");  // what the window manager adds
        QTest::addColumn<bool>("panelStays");
        const QMargins none, titled(3, 29, 3, 3);
        QTest::newRow("1600x1000") << QRect(0, 0, 1600, 1000) << none << false;
        QTest::newRow("1600x1000, a window manager") << QRect(0, 0, 1600, 1000) << titled << false;
        QTest::newRow("1366x768") << QRect(0, 0, 1366, 768) << none << false;
        QTest::newRow("1366x768, a window manager") << QRect(0, 0, 1366, 768) << titled << false;
        QTest::newRow("1366x768 under a top bar") << QRect(0, 32, 1366, 736) << titled << false;
        QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << titled << true;
        QTest::newRow("2560x1440 beside a screen") << QRect(1920, 0, 2560, 1440) << titled << true;
    }
    void windowsOpenSideBySide() {
        QFETCH(QRect, screen);
        QFETCH(QMargins, frame);
        QFETCH(bool, panelStays);
        const QRect panel = Centred(screen, QSize(910, 403).grownBy(frame));
        const QSize memory = QSize(450, 620).grownBy(frame);
        const Placement first = PlaceBesidePanel(screen, panel, memory, QSize(200, 200), {});
        // As large as it asked, or as wide as the screen leaves beside the panel.
        QCOMPARE(first.window.size(),
                 QSize(std::min(memory.width(), screen.width() - panel.width()), memory.height()));
        QCOMPARE(first.panel.size(), panel.size());
        QVERIFY(screen.contains(first.panel));
        QVERIFY(screen.contains(first.window));
        QVERIFY(Apart(first.panel, first.window));
        QCOMPARE(first.panel == panel, panelStays);

        // Then the messages, beside both.
        const QSize messages = QSize(770, 240).grownBy(frame);
        const Placement second =
            PlaceBesidePanel(screen, first.panel, messages, QSize(300, 120), {first.window});
        QVERIFY(screen.contains(second.panel));
        QVERIFY(screen.contains(second.window));
        QVERIFY(Apart(second.panel, second.window));
        QVERIFY(Apart(second.window, first.window));
        QVERIFY(Apart(second.panel, first.window));
    }

    // Where the screen is too small for both, the window shrinks to the room beside the
    // panel, down to its minimum; below that it covers the least it can, never off the screen.
    void aSmallScreenGetsTheLeastOverlap_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<bool>("apart");
        QTest::newRow("1280x1024, shrunk to fit")
            << QRect(0, 0, 1280, 1024) << QSize(300, 200) << true;
        QTest::newRow("1024x768, shrunk below")
            << QRect(0, 0, 1024, 768) << QSize(300, 200) << true;
        QTest::newRow("1024x600, covering") << QRect(0, 0, 1024, 600) << QSize(300, 250) << false;
        QTest::newRow("800x600, larger than the screen")
            << QRect(0, 0, 800, 600) << QSize(300, 250) << false;
    }
    void aSmallScreenGetsTheLeastOverlap() {
        QFETCH(QRect, screen);
        QFETCH(QSize, minimum);
        QFETCH(bool, apart);
        const QRect panel = Centred(screen, QSize(910, 403)).intersected(screen);
        const Placement placed = PlaceBesidePanel(screen, panel, QSize(450, 620), minimum, {});
        QVERIFY(screen.contains(placed.window));
        QVERIFY(screen.contains(placed.panel));
        QCOMPARE(Apart(placed.panel, placed.window), apart);
        QVERIFY(placed.window.width() >= std::min(minimum.width(), 450));
        if (!apart) {
            // No place on the screen covers less of the panel.
            const qint64 covered = qint64{placed.panel.intersected(placed.window).width()} *
                                   placed.panel.intersected(placed.window).height();
            for (int x = screen.left(); x + placed.window.width() <= screen.right() + 1; x += 10) {
                for (int y = screen.top(); y + placed.window.height() <= screen.bottom() + 1;
                     y += 10) {
                    const QRect other =
                        QRect(QPoint(x, y), placed.window.size()).intersected(placed.panel);
                    QVERIFY(qint64{other.width()} * other.height() >= covered || other.isEmpty());
                }
            }
        }
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
