// The front panel window: its size and frame, the state it loads in, its menus and keys, and
// its picture, as the lamps have always looked and as the ticks leave it on the screen.
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include "LampArea.h"
#include "PanelDriver.h"
#include "Pixels.h"
#include "Spoken.h"
#include "panel/DisplayDefaults.h"
#include "panel/LampSurface.h"

using namespace torvex::test;

namespace {

const QColor kLit(255, 0, 0);
const QColor kDark(128, 0, 0);
const QColor kPanelGrey(192, 192, 192);

QPoint DiscCentre(FrontPanel& panel, const torvex::panel::LED& lamp) {
    return panel.Lamps().mapTo(&panel.Face(), lamp.Box().topLeft() + QPoint(11, 11));
}

// An environment variable as it was, put back at the end of the scope.
struct Kept {
    explicit Kept(const char* variable)
        : name(variable), wasSet(qEnvironmentVariableIsSet(variable)), value(qgetenv(variable)) {}
    ~Kept() {
        if (wasSet) {
            qputenv(name, value);
        } else {
            qunsetenv(name);
        }
    }
    const char* name;
    bool wasSet;
    QByteArray value;
};

}  // namespace

class FrontPanelTest : public QObject {
    Q_OBJECT

private slots:
    void windowIsFixedAt910By381() {
        FrontPanel panel;
        QCOMPARE(panel.windowTitle(), QStringLiteral("Torvex"));
        QCOMPARE(panel.Face().size(), QSize(910, 381));
        QCOMPARE(panel.centralWidget(), &panel.Face());
        panel.show();
        QCOMPARE(panel.minimumSize(), panel.maximumSize());
        QCOMPARE(panel.Face().geometry().bottom(), panel.height() - 1);
        QVERIFY(!(panel.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(panel.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(panel.windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(panel.windowIcon().actualSize(QSize(16, 16)), QSize(16, 16));
        QCOMPARE(panel.Face().palette().color(QPalette::Window), kPanelGrey);
        const QRect screen = panel.screen()->availableGeometry();
        QVERIFY((panel.frameGeometry().center() - screen.center()).manhattanLength() <= 2);
    }

    // Before its first tick the machine is stopping: timer on, RUN dark, fetch state. The tick
    // switches the timer off and nothing is fetched.
    void loadsStoppedInTheFetchState() {
        FrontPanel panel;
        torvex::Processor& p = panel.processor();
        torvex::Processor reference;
        reference.PowerOn(0);
        for (auto reg : {&torvex::Processor::AC, &torvex::Processor::PC, &torvex::Processor::MA,
                         &torvex::Processor::MB})
            QCOMPARE((p.*reg).GetValue(), (reference.*reg).GetValue());
        QCOMPARE(p.MajorState, 0);
        QCOMPARE(p.FetchLED.State(), 1);
        QCOMPARE(p.RunLED.State() + p.DeferLED.State() + p.ExecuteLED.State(), 0);
        for (const auto& lamp : p.OpcodeLED)
            QCOMPARE(lamp.State(), 0);
        QVERIFY(panel.Timer2().Enabled());
        QCOMPARE(panel.Timer2().Interval(), 5);
        QCOMPARE(panel.Timer2().Clock().timerType(), Qt::PreciseTimer);

        const int pc = p.PC.GetValue();
        Tick(panel);
        QVERIFY(p.IsStopped());
        QCOMPARE(p.PC.GetValue(), pc);
        QCOMPARE(panel.Timer2().Interval(), 5);

        for (int i = 0; i < 8; ++i)
            QCOMPARE(panel.Switch1(i).State(), 0);
        for (ToggleSwitch* sw :
             {&panel.LoadAddr(), &panel.Deposit(), &panel.Examine(), &panel.Run(), &panel.Halt()}) {
            QCOMPARE(sw->State(), 0);
            QVERIFY(sw->Biased());
        }
        QCOMPARE(panel.SingleCont().State(), 1);
        QCOMPARE(panel.Fast().State(), 1);
        QVERIFY(!panel.SingleCont().Biased() && !panel.Fast().Biased());
    }

    void menus_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<bool>("usable");
        const QKeySequence none;
        QTest::newRow("File") << "File"
                              << "&File" << none << true;
        QTest::newRow("Open") << "Mem_Read"
                              << "&Open" << QKeySequence(Qt::CTRL | Qt::Key_O) << true;
        QTest::newRow("Save") << "Mem_Save"
                              << "&Save" << QKeySequence(Qt::CTRL | Qt::Key_S) << true;
        QTest::newRow("Save As") << "Mem_SaveAs"
                                 << "Save &As" << none << true;
        // Reload waits for a file to have been opened.
        QTest::newRow("Reload") << "Mem_Reload"
                                << "Re&load" << QKeySequence(Qt::Key_F5) << false;
        QTest::newRow("Reset Assembler") << "Mem_ResetAssembler"
                                         << "&Reset Assembler" << none << true;
        QTest::newRow("Exit") << "Torvex_Exit"
                              << "E&xit" << none << true;
        QTest::newRow("Peripherals") << "Peripherals"
                                     << "&Peripherals" << none << false;
        QTest::newRow("Tape Reader")
            << "Per_Reader"
            << "Tape Reader" << QKeySequence(Qt::CTRL | Qt::Key_R) << false;
        QTest::newRow("Tape Punch") << "Per_Punch"
                                    << "Tape Punch" << none << false;
        QTest::newRow("Keyboard") << "Per_Keyboard"
                                  << "Keyboard" << none << false;
        QTest::newRow("Printer") << "Per_Printer"
                                 << "Printer" << QKeySequence(Qt::CTRL | Qt::Key_P) << false;
        QTest::newRow("View") << "View"
                              << "&View" << none << true;
        QTest::newRow("Memory") << "View_Memory"
                                << "&Memory" << QKeySequence(Qt::CTRL | Qt::Key_M) << true;
        QTest::newRow("Help") << "Help"
                              << "&Help" << none << true;
        QTest::newRow("About") << "About"
                               << "&About" << none << true;
    }
    void menus() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        QFETCH(bool, usable);
        FrontPanel panel;
        const auto* item = panel.findChild<QAction*>(name);
        QVERIFY(item != nullptr);
        QCOMPARE(item->text(), caption);
        QCOMPARE(item->shortcut(), shortcut);
        // An item is usable when it and every menu above it is enabled.
        bool enabled = item->isEnabled();
        for (QObject* up = item->parent(); up != nullptr; up = up->parent()) {
            if (auto* menu = qobject_cast<QMenu*>(up))
                enabled = enabled && menu->menuAction()->isEnabled();
        }
        QCOMPARE(enabled, usable);
    }

    // Exit closes the panel as its close box does, and the run clock stops with it.
    void exitClosesThePanelAndStopsTheClock() {
        StoppedPanel stopped;
        FrontPanel& panel = stopped.panel;
        panel.show();
        Flick(panel.Run());
        QVERIFY(panel.Timer2().Enabled());
        panel.findChild<QAction*>(QStringLiteral("Torvex_Exit"))->trigger();
        QVERIFY(!panel.isVisible());
        QVERIFY(!panel.Timer2().Enabled());
    }

    // Only the panel's own keys act; with Ctrl or Alt a key is the menus'.
    void otherKeysDoNothing() {
        StoppedPanel stopped;
        FrontPanel& panel = stopped.panel;
        torvex::Processor& p = panel.processor();
        const int pc = p.PC.GetValue();
        const int mb = p.MB.GetValue();
        for (int key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_8, Qt::Key_9, Qt::Key_A, Qt::Key_X,
                        Qt::Key_F5})
            QTest::keyClick(&panel, static_cast<Qt::Key>(key));
        QTest::keyClick(&panel, Qt::Key_D, Qt::ControlModifier);
        QTest::keyClick(&panel, Qt::Key_7, Qt::AltModifier);
        QCOMPARE(p.PC.GetValue(), pc);
        QCOMPARE(p.MB.GetValue(), mb);
        QVERIFY(p.IsStopped());
        for (int i = 0; i < 8; ++i)
            QCOMPARE(panel.Switch1(i).State(), 0);
    }

    // The File menu in its order, with separators between the groups; no access key twice in
    // a menu or in the menu bar.
    void fileMenuOrderAndAccessKeys() {
        FrontPanel panel;
        const auto* file = panel.findChild<QMenu*>(QStringLiteral("File"));
        QStringList items;
        for (const QAction* item : file->actions())
            items << (item->isSeparator() ? QStringLiteral("-") : item->text());
        QCOMPARE(items, (QStringList{"&Open", "&Save", "Save &As", "-", "&New Source", "Exa&mples",
                                     "-", "Re&load", "&Reset Assembler", "-", "E&xit"}));
        const auto accessKeys = [](const QList<QAction*>& actions) {
            QStringList keys;
            for (const QAction* a : actions) {
                const qsizetype amp = a->text().indexOf(QLatin1Char('&'));
                if (amp >= 0)
                    keys << a->text().mid(amp + 1, 1).toUpper();
            }
            return keys;
        };
        for (const QList<QAction*>& actions : {file->actions(), panel.menuBar()->actions()}) {
            const QStringList keys = accessKeys(actions);
            QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
        }
        QStringList bar;
        for (const QAction* menu : panel.menuBar()->actions())
            bar << menu->text();
        QCOMPARE(bar, (QStringList{"&File", "&Peripherals", "&View", "&Debug", "&Help"}));
    }

    // The right-aligned captions end on one column each, and every caption's text fits.
    void captionsFitAndAlign() {
        FrontPanel panel;
        const auto right = [&](const char* name) {
            return panel.findChild<QLabel*>(QString::fromLatin1(name))->geometry().right();
        };
        for (const char* name : {"TADLabel", "ISZLabel", "DCALabel"})
            QCOMPARE(right(name), right("Label1"));
        for (const char* name : {"FetchLabel", "DeferLabel", "ExecuteLabel"})
            QCOMPARE(right(name), right("RunLabel"));
        for (const QLabel* label : panel.Face().findChildren<QLabel*>()) {
            const QFontMetrics metrics(label->font());
            for (const QString& word : label->text().split(QLatin1Char(' ')))
                QVERIFY2(metrics.horizontalAdvance(label->wordWrap() ? word : label->text()) <=
                             label->width(),
                         qPrintable(label->objectName()));
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(label->objectName()));
        }
        // "LOAD ADDR", "SINGLE CONT" and "SLOW FAST" wrap onto two lines.
        for (const char* name : {"Label2", "Label7", "Label8"}) {
            const auto* label = panel.findChild<QLabel*>(QString::fromLatin1(name));
            QVERIFY(label->heightForWidth(label->width()) > label->fontMetrics().height());
        }
    }

    // Samples of the panel's picture: lamps lit and dark, each switch colour in both
    // positions, the arrows and the panel grey (ctest runs this at three pixel ratios).
    void pictureOfThePanel() {
        StoppedPanel stopped;
        FrontPanel& panel = stopped.panel;
        panel.processor().PC.SetValue(0x80);
        Press(panel.Deposit());  // red, position 1
        panel.Switch1(3).SetState(1);
        panel.SingleCont().SetState(0);
        const Picture picture(panel.Face());
        QCOMPARE(picture.image.size(), QSize(910, 381) * picture.ratio);

        const torvex::panel::LampSurface& lamps = panel.Lamps();
        QCOMPARE(picture.At(DiscCentre(panel, lamps.FetchLED())), kLit);
        QCOMPARE(picture.At(DiscCentre(panel, lamps.RunLED())), kDark);
        const torvex::panel::LEDByte& pcRow = lamps.PC();
        QCOMPARE(QRect(lamps.mapTo(&panel.Face(), pcRow.Box().topLeft()), pcRow.Box().size()),
                 QRect(70, 70, 311, 31));
        QCOMPARE(picture.At(QPoint(70 + 2 + 11, 70 + 11)), kLit);  // bit 7, 2 pixels right
        QCOMPARE(picture.At(DiscCentre(panel, pcRow.LED1(6))), kDark);
        QCOMPARE(picture.At(DiscCentre(panel, pcRow.LED1(0))), kLit);  // DEP: 0x81

        const auto block = [&](const ToggleSwitch& sw) {
            return picture.At(sw.geometry().topLeft() + QPoint(15, sw.State() ? 29 : 15));
        };
        const auto body = [&](const ToggleSwitch& sw) {
            return picture.At(sw.geometry().topLeft() + QPoint(15, sw.State() ? 12 : 32));
        };
        struct Sample {
            const ToggleSwitch& sw;
            QColor body, block;
        };
        const QColor red(255, 0, 0), darkRed(128, 0, 0), grey(128, 128, 128), darkGrey(69, 69, 69);
        for (const Sample& s :
             {Sample{panel.Switch1(0), red, darkRed}, Sample{panel.Switch1(3), red, darkRed},
              Sample{panel.Deposit(), red, darkRed}, Sample{panel.LoadAddr(), Qt::black, darkGrey},
              Sample{panel.SingleCont(), grey, darkGrey}, Sample{panel.Fast(), grey, darkGrey}}) {
            QCOMPARE(body(s.sw), s.body);
            QCOMPARE(block(s.sw), s.block);
            QCOMPARE(picture.At(s.sw.geometry().topLeft() + QPoint(35, 50)), kPanelGrey);
        }
        // DEP's arrow: full width on top, two pixels at the centre of its bottom row.
        QCOMPARE(picture.At(540, 270), QColor(Qt::black));
        QCOMPARE(picture.At(569, 270), QColor(Qt::black));
        QCOMPARE(picture.At(554, 278), QColor(Qt::black));
        QCOMPARE(picture.At(552, 278), kPanelGrey);
        QCOMPARE(picture.At(5, 5), kPanelGrey);
        QCOMPARE(picture.At(100, 280), QColor(Qt::black));  // the line over switches 7 to 5
        QCOMPARE(picture.At(65, 65), QColor(Qt::black));    // the panel behind the registers
        Release(panel.Deposit());
    }

    void controlsAreNamedForScreenReaders() {
        StoppedPanel stopped;
        FrontPanel& panel = stopped.panel;
        panel.processor().PC.SetValue(0x80);
        torvex::panel::LampSurface& lamps = panel.Lamps();
        QCOMPARE(Spoken(lamps, lamps.PC().LED1(7)), QStringLiteral("PC bit 7, lit"));
        QCOMPARE(Spoken(lamps, lamps.ExecuteLED()), QStringLiteral("EXECUTE lamp, dark"));
        QCOMPARE(Spoken(lamps, lamps.OpcodeLED(5)), QStringLiteral("JMP lamp, dark"));
        QCOMPARE(Spoken(panel.SingleCont()), QStringLiteral("SINGLE/CONT switch, CONT"));
        Flick(panel.Fast());
        QCOMPARE(Spoken(panel.Fast()), QStringLiteral("SLOW/FAST switch, SLOW"));
        QCOMPARE(Spoken(panel.Switch1(4)), QStringLiteral("Data switch 4, off"));
        QCOMPARE(panel.Deposit().toolTip(),
                 QStringLiteral("DEP: store the data switches at PC, then advance PC (key D)"));
        for (const ToggleSwitch* sw : panel.Face().findChildren<ToggleSwitch*>())
            QVERIFY2(!sw->toolTip().isEmpty(), qPrintable(sw->objectName()));
    }

    // The lamps, their black panels and the grey between them, pixel for pixel as the panel
    // drew them when every lamp was a widget of its own (the pictures were taken then), at
    // the ratios ctest runs this at. Every lamp is seen lit in one pattern and dark in the
    // other; the captions' text is masked, as it depends on the machine's fonts.
    void lampsLookAsTheyAlwaysHave_data() {
        QTest::addColumn<bool>("inverse");
        QTest::newRow("pattern a") << false;
        QTest::newRow("pattern b") << true;
    }
    void lampsLookAsTheyAlwaysHave() {
        QFETCH(bool, inverse);
        StoppedPanel stopped;
        FrontPanel& panel = stopped.panel;
        ShowLampPattern(panel.processor(), inverse);
        const QString name = QStringLiteral("lamps-%1-%2.png")
                                 .arg(inverse ? 'b' : 'a')
                                 .arg(panel.Face().devicePixelRatioF());
        const QImage expected(QDir(QStringLiteral(TORVEX_PANEL_PICTURES)).filePath(name));
        if (expected.isNull())
            QSKIP("no picture taken at this device pixel ratio");
        QCOMPARE(DifferingPixels(LampAreaPicture(panel.Face()), expected), qsizetype{0});
    }

    // What the ticks of a run leave on the screen, each painting only its changed discs, is
    // what a full repaint of the window gives. At ratio 1 the discs are copied straight into
    // the window's image and the full repaint draws them.
    void theTicksLeaveAWholePictureOnTheScreen() {
        FrontPanel panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        Tick(panel);
        KeyIn(panel, 0, kCountingLoop);  // every register's lamps change
        LoadAddress(panel, 0);
        Flick(panel.Run());
        for (int i = 0; i < 150; ++i)
            Tick(panel);
        QTest::qWait(20);  // whatever the switches asked to repaint
        const QImage ticked = OnScreen(panel);
        QVERIFY(!ticked.isNull());
        RepaintAll(panel);
        QCOMPARE(DifferingPixels(ticked, OnScreen(panel)), qsizetype{0});
    }

    // main() turns Qt's shared-memory X11 images off, but never against a value the user set,
    // not even an empty one (Qt asks only whether it is set); GLib's event loop stays.
    void displayDefaultsLeaveTheUsersChoice_data() {
        QTest::addColumn<bool>("set");
        QTest::addColumn<QByteArray>("given");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("unset") << false << QByteArray() << QByteArray("1");
        QTest::newRow("set to 0") << true << QByteArray("0") << QByteArray("0");
        QTest::newRow("set empty") << true << QByteArray("") << QByteArray("");
    }
    void displayDefaultsLeaveTheUsersChoice() {
        QFETCH(bool, set);
        QFETCH(QByteArray, given);
        QFETCH(QByteArray, after);
        const Kept mitshm("QT_XCB_NO_MITSHM");
        const Kept glib("QT_NO_GLIB");
        qunsetenv("QT_NO_GLIB");
        if (set) {
            qputenv("QT_XCB_NO_MITSHM", given);
        } else {
            qunsetenv("QT_XCB_NO_MITSHM");
        }
        torvex::panel::SetDisplayDefaults();
        QVERIFY(qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"));
        QCOMPARE(qgetenv("QT_XCB_NO_MITSHM"), after);
        QVERIFY(!qEnvironmentVariableIsSet("QT_NO_GLIB"));
    }
};

QTEST_MAIN(FrontPanelTest)
#include "FrontPanelTest.moc"
