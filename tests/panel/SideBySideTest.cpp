// The real panel, memory and messages windows on a screen of the size the platform gives (a
// ctest variant for each of 1600 x 1000 and 1366 x 768, with and without window frames): each
// opens wholly on the screen and over none of the others, and the line under the memory table
// shows the longest texts it is given uncut at the window's first size.
#include <QApplication>
#include <QScreen>
#include <QTest>

#include "FakeDialogs.h"
#include "PanelDriver.h"
#include "processor/MajorStep.h"
#include "windows/MemoryWindow.h"
#include "windows/MessagesWindow.h"
#include "windows/TextLine.h"

using namespace torvex;
using namespace torvex::test;

namespace {

QString Describe(const char* name, const QRect& r) {
    return QStringLiteral("%1 %2,%3 %4x%5 ")
        .arg(QString::fromLatin1(name))
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// Every note a major state can have: each state of each word, skipped or not.
QString LongestStateNote(const QFontMetrics& metrics) {
    QString longest;
    for (int state = 0; state <= 2; ++state) {
        for (int word = 0; word < 256; ++word) {
            for (const bool skipped : {false, true}) {
                const MajorStep step{state, 0377, word, word, skipped, 1};
                const QString note = QString::fromStdString(StepLine(step));
                if (metrics.horizontalAdvance(note) > metrics.horizontalAdvance(longest))
                    longest = note;
            }
        }
    }
    return longest;
}

}  // namespace

class SideBySideTest : public QObject {
    Q_OBJECT

private slots:
    void windowsOpenApartOnTheScreen() {
        FrontPanel panel(nullptr, std::make_unique<FakeDialogs>());
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.findChild<QAction*>(QStringLiteral("View_Memory"))->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(panel.MemoryWindow()));
        panel.findChild<QAction*>(QStringLiteral("View_Messages"))->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(panel.MessagesWindow()));

        // Under a window manager the windows settle once it has framed them.
        const auto where = [&] {
            const QRect screen = panel.screen()->availableGeometry();
            const QRect frames[] = {panel.frameGeometry(), panel.MemoryWindow()->frameGeometry(),
                                    panel.MessagesWindow()->frameGeometry()};
            QString text = Describe("screen", screen) + Describe("panel", frames[0]) +
                           Describe("memory", frames[1]) + Describe("messages", frames[2]);
            bool apart = !frames[0].intersects(frames[1]) && !frames[0].intersects(frames[2]) &&
                         !frames[1].intersects(frames[2]);
            for (const QRect& frame : frames)
                apart = apart && screen.contains(frame);
            return apart ? QString() : text;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(where().isEmpty(), qPrintable(where()), 3000);
    }

    void theStatusLineShowsItsLongestTextsUncut() {
        FrontPanel panel(nullptr, std::make_unique<FakeDialogs>());
        panel.show();
        panel.findChild<QAction*>(QStringLiteral("View_Memory"))->trigger();
        windows::MemoryWindow& window = *panel.MemoryWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* note = window.findChild<windows::TextLine*>(QStringLiteral("Note"));
        const QString longest[] = {
            LongestStateNote(note->fontMetrics()),
            QStringLiteral("subroutine.asm: 250 words at 006-377, 255 complaints, 255 warnings; "
                           "to load at 000: Reload (F5), or Reset Assembler and Open"),
            QStringLiteral("Saved the memory image over subroutine.asm; the source is kept as "
                           "subroutine.asm~"),
        };
        for (const QString& text : longest) {
            note->SetText(text);
            QCOMPARE(note->ShownLines().join(QLatin1Char(' ')), text);
        }
        auto* seed = window.findChild<windows::TextLine*>(QStringLiteral("Seed"));
        QCOMPARE(seed->ShownLines(), QStringList{seed->Text()});
    }
};

QTEST_MAIN(SideBySideTest)
#include "SideBySideTest.moc"
