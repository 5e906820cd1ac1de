// The About window: what it shows, how it closes, and that Help > About keeps one of it,
// non-modal and outliving the panel.
#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "panel/FrontPanel.h"
#include "windows/frmAbout.h"

using torvex::panel::FrontPanel;
using torvex::windows::frmAbout;

namespace {

QString Text(const QWidget& window, const char* label) {
    return window.findChild<QLabel*>(QString::fromLatin1(label))->text();
}

void OpenAbout(FrontPanel& panel) {
    panel.findChild<QAction*>(QStringLiteral("About"))->trigger();
}

// Closing discards the window; its deletion is posted.
void Discard() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int AboutWindows() {
    int count = 0;
    for (const QWidget* w : QApplication::topLevelWidgets())
        count += qobject_cast<const frmAbout*>(w) != nullptr ? 1 : 0;
    return count;
}

}  // namespace

class AboutTest : public QObject {
    Q_OBJECT

private slots:
    void showsTitleVersionAndDisclaimer() {
        frmAbout about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About Torvex"));
        QCOMPARE(Text(about, "lblTitle"), QStringLiteral("Torvex"));
        QCOMPARE(Text(about, "lblVersion"), QStringLiteral("Version 1.0.1"));
        QCOMPARE(Text(about, "lblDisclaimer"),
                 QStringLiteral("Warning: Don't expect this emulator to mimic all the "
                                "idiosyncracies of the original design!"));
        QVERIFY(Text(about, "lblDescription").contains(QStringLiteral("Torvex microcomputer")));
        QVERIFY(Text(about, "Label1(3)").startsWith(QStringLiteral("Copyright")));
        QVERIFY(Text(about, "Label1(2)").contains(QStringLiteral("gnu.org/licenses")));
        QCOMPARE(about.size(), QSize(478, 527));
        QCOMPARE(about.minimumSize(), about.maximumSize());
        QVERIFY(
            !(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        const auto* ok = about.findChild<QPushButton*>(QStringLiteral("cmdOK"));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(ok->isDefault());
        QCOMPARE(ok->geometry(), QRect(180, 470, 105, 29));
        // Every text fits its box.
        for (const QLabel* label : about.findChildren<QLabel*>())
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(label->objectName()));
    }

    void closes_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("OK clicked") << 0;
    }
    void closes() {
        QFETCH(int, key);
        QPointer<frmAbout> about = new frmAbout();
        about->show();
        QVERIFY(QTest::qWaitForWindowActive(about));
        if (key != 0) {
            QTest::keyClick(about, static_cast<Qt::Key>(key));
        } else {
            QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("cmdOK")),
                              Qt::LeftButton);
        }
        Discard();
        QVERIFY(about.isNull());
    }

    // One About window at a time: Help > About again brings it to the front without loading
    // it again; after a close it is loaded anew.
    void helpAboutKeepsOneWindow() {
        FrontPanel panel;
        OpenAbout(panel);
        QPointer<frmAbout> first = panel.AboutWindow();
        QVERIFY(first != nullptr && first->isVisible());
        QVERIFY(!first->isModal());
        first->findChild<QLabel*>(QStringLiteral("lblTitle"))->setText(QStringLiteral("mark"));
        OpenAbout(panel);
        QCOMPARE(panel.AboutWindow(), first.data());
        QCOMPARE(AboutWindows(), 1);
        QCOMPARE(Text(*first, "lblTitle"), QStringLiteral("mark"));  // no second load
        first->close();
        Discard();
        QVERIFY(first.isNull());
        QCOMPARE(AboutWindows(), 0);
        OpenAbout(panel);
        QCOMPARE(AboutWindows(), 1);
        QCOMPARE(Text(*panel.AboutWindow(), "lblTitle"), QStringLiteral("Torvex"));
    }

    void runGoesOnWhileAboutIsOpen() {
        FrontPanel panel;
        panel.processor().Timer2_Timer();
        panel.processor().Start();
        OpenAbout(panel);
        panel.processor().Timer2_Timer();
        QVERIFY(panel.processor().IsRunning());
        panel.AboutWindow()->close();
        QVERIFY(panel.processor().IsRunning());
        QVERIFY(panel.Timer2().Enabled());
    }

    // Closing the panel leaves the About window open; the program ends, its event loop
    // returning, when that closes too.
    void aboutOutlivesThePanel() {
        FrontPanel panel;
        panel.show();
        OpenAbout(panel);
        QPointer<frmAbout> about = panel.AboutWindow();
        bool aboutOpenLater = false;
        QTimer::singleShot(0, &panel, [&] {
            panel.findChild<QAction*>(QStringLiteral("Torvex_Exit"))->trigger();
            QTimer::singleShot(100, about, [&] {  // long after the program could have ended
                aboutOpenLater = about->isVisible();
                about->close();
            });
        });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });  // would hang
        // Earlier tests closed their last windows outside an event loop; their quits are stale.
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(aboutOpenLater);
        QVERIFY(!panel.isVisible());
    }
};

QTEST_MAIN(AboutTest)
#include "AboutTest.moc"
