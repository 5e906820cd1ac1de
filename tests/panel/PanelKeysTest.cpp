// The panel's keys: each letter works its command switch exactly as the mouse does, so the
// switch moves on screen and the machine does what the mouse would have made it do; octal
// digits type into the data switches; auto-repeat never counts.
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "PanelDriver.h"

using namespace torvex::test;
using torvex::Processor;

namespace {

void KeyDown(FrontPanel& panel, Qt::Key key, bool autoRepeat = false) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(&panel, &event);
}

void KeyUp(FrontPanel& panel, Qt::Key key, bool autoRepeat = false) {
    QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(&panel, &event);
}

// What a held key repeats as on X11: a release and a press, both marked as repeats.
void Repeat(FrontPanel& panel, Qt::Key key, int times) {
    for (int i = 0; i < times; ++i) {
        KeyUp(panel, key, true);
        KeyDown(panel, key, true);
    }
}

void KeyClick(FrontPanel& panel, Qt::Key key) {
    KeyDown(panel, key);
    KeyUp(panel, key);
}

int DataSwitches(const FrontPanel& panel) {
    int value = 0;
    for (int i = 0; i < 8; ++i)
        value |= panel.Switch1(i).State() << i;
    return value;
}

}  // namespace

class PanelKeysTest : public QObject {
    Q_OBJECT

private slots:
    // Key down is the press, key up the release: the switch's position, picture and
    // notifications at each step are those the mouse gives it.
    void keyWorksItsSwitchAsTheMouseDoes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("biased");  // down while held; else flips at the release
        QTest::newRow("L") << int(Qt::Key_L) << "LoadAddr" << true;
        QTest::newRow("D") << int(Qt::Key_D) << "Deposit" << true;
        QTest::newRow("E") << int(Qt::Key_E) << "Examine" << true;
        QTest::newRow("R") << int(Qt::Key_R) << "Run" << true;
        QTest::newRow("H") << int(Qt::Key_H) << "Halt" << true;
        QTest::newRow("S") << int(Qt::Key_S) << "SingleCont" << false;
        QTest::newRow("F") << int(Qt::Key_F) << "Fast" << false;
    }
    void keyWorksItsSwitchAsTheMouseDoes() {
        QFETCH(int, key);
        QFETCH(QString, name);
        QFETCH(bool, biased);
        StoppedPanel stopped;
        FrontPanel& panel = stopped.panel;
        auto* sw = panel.findChild<ToggleSwitch*>(name);
        QVERIFY(sw != nullptr);
        QVERIFY(sw->toolTip().endsWith(QStringLiteral("(key %1)").arg(QChar(key))));
        QSignalSpy pressed(sw, &ToggleSwitch::NotifyDown);
        QSignalSpy released(sw, &ToggleSwitch::NotifyUp);
        const int pictureBefore = sw->Picture();
        const int latchedBefore = sw->State();

        QCOMPARE(sw->Biased(), biased);
        KeyDown(panel, static_cast<Qt::Key>(key));
        QCOMPARE(int(sw->State()), biased ? 1 : latchedBefore);
        QCOMPARE(pressed.count(), biased ? 1 : 0);
        QCOMPARE(released.count(), 0);
        if (biased)
            QVERIFY(sw->Picture() != pictureBefore);  // the paddle is down on screen

        KeyUp(panel, static_cast<Qt::Key>(key));
        QCOMPARE(int(sw->State()), biased ? 0 : 1 - latchedBefore);
        QCOMPARE(pressed.count(), biased ? 1 : 0);
        QCOMPARE(released.count(), biased ? 1 : 0);
        QCOMPARE(sw->Picture() != pictureBefore, !biased);
    }

    // LOAD ADDR acts on key up; DEP, EXAM and RUN on key down, as under the mouse.
    void commandsActWhenTheirSwitchDoes() {
        StoppedPanel stopped;
        FrontPanel& panel = stopped.panel;
        Processor& p = panel.processor();
        SetDataSwitches(panel, 040);
        const int pcBefore = p.PC.GetValue();
        KeyDown(panel, Qt::Key_L);
        KeyDown(panel, Qt::Key_L);  // a second press while down is no press
        QCOMPARE(int(p.PC.GetValue()), pcBefore);
        KeyUp(panel, Qt::Key_L);
        QCOMPARE(int(p.PC.GetValue()), 040);

        SetDataSwitches(panel, 0123);
        KeyDown(panel, Qt::Key_D);
        QCOMPARE(int(p.memory[040]), 0123);
        QCOMPARE(int(p.PC.GetValue()), 041);
        KeyUp(panel, Qt::Key_D);
        QCOMPARE(int(p.PC.GetValue()), 041);

        SetDataSwitches(panel, 040);
        KeyClick(panel, Qt::Key_L);
        KeyDown(panel, Qt::Key_E);
        QCOMPARE(int(p.MB.GetValue()), 0123);
        QCOMPARE(int(p.PC.GetValue()), 041);
        KeyUp(panel, Qt::Key_E);

        KeyDown(panel, Qt::Key_R);
        QVERIFY(p.IsRunning());
        KeyUp(panel, Qt::Key_R);
        QVERIFY(p.IsRunning());
    }

    // HALT is held for as long as its key is; a held key's repeats are no presses, so DEP
    // deposits once and HALT never lets go.
    void heldKeysAndAutoRepeat() {
        StoppedPanel stopped;
        FrontPanel& panel = stopped.panel;
        Processor& p = panel.processor();
        KeyIn(panel, 0100, {0240});  // JMP 100
        LoadAddress(panel, 0100);
        Flick(panel.Run());
        KeyDown(panel, Qt::Key_H);
        Repeat(panel, Qt::Key_H, 5);
        QCOMPARE(int(panel.Halt().State()), 1);
        QVERIFY(TicksUntilStopped(panel) > 0);
        QCOMPARE(int(panel.Halt().State()), 1);
        KeyUp(panel, Qt::Key_H);
        QCOMPARE(int(panel.Halt().State()), 0);

        LoadAddress(panel, 0200);
        SetDataSwitches(panel, 7);
        QSignalSpy deposits(&panel.Deposit(), &ToggleSwitch::NotifyDown);
        KeyDown(panel, Qt::Key_D);
        Repeat(panel, Qt::Key_D, 10);
        KeyUp(panel, Qt::Key_D);
        QCOMPARE(deposits.count(), 1);
        QCOMPARE(int(p.PC.GetValue()), 0201);

        QSignalSpy singles(&panel.SingleCont(), &ToggleSwitch::PositionChanged);
        KeyDown(panel, Qt::Key_S);
        Repeat(panel, Qt::Key_S, 4);
        KeyUp(panel, Qt::Key_S);
        QCOMPARE(singles.count(), 1);
    }

    // Digits shift in from the right, Backspace takes the last one back, Delete clears.
    void digitsTypeIntoTheDataSwitches_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        QTest::newRow("350") << "350" << 0350;
        QTest::newRow("7") << "7" << 07;
        QTest::newRow("four digits keep the last three") << "1234" << 0234;
        QTest::newRow("past 377 keeps 8 bits") << "777" << 0377;
        QTest::newRow("backspace") << "350<" << 035;
        QTest::newRow("backspace twice") << "350<<" << 03;
        QTest::newRow("delete") << "35x" << 0;
        QTest::newRow("delete then more") << "35x12" << 012;
    }
    void digitsTypeIntoTheDataSwitches() {
        QFETCH(QString, typed);
        QFETCH(int, value);
        StoppedPanel stopped;
        FrontPanel& panel = stopped.panel;
        SetDataSwitches(panel, 0);
        for (const QChar c : typed) {
            const Qt::Key key = c == QLatin1Char('<')   ? Qt::Key_Backspace
                                : c == QLatin1Char('x') ? Qt::Key_Delete
                                                        : static_cast<Qt::Key>(c.unicode());
            KeyClick(panel, key);
        }
        QCOMPARE(DataSwitches(panel), value);
    }

    // The data switches move as the mouse would move them, and a repeat types nothing more.
    void digitsMoveTheSwitchesAndIgnoreRepeats() {
        StoppedPanel stopped;
        FrontPanel& panel = stopped.panel;
        SetDataSwitches(panel, 0);
        const int pictureOff = panel.Switch1(0).Picture();
        KeyDown(panel, Qt::Key_5);
        Repeat(panel, Qt::Key_5, 3);
        KeyUp(panel, Qt::Key_5);
        QCOMPARE(DataSwitches(panel), 05);
        QVERIFY(panel.Switch1(0).Picture() != pictureOff);
        QCOMPARE(panel.Switch1(1).Picture(), pictureOff);
        // LOAD ADDR reads what the keys set, as it reads what the mouse sets.
        KeyClick(panel, Qt::Key_L);
        QCOMPARE(int(panel.processor().PC.GetValue()), 05);
    }

    // A key let go in another window leaves no switch held down on the panel.
    void leavingThePanelLetsGoOfHeldKeys() {
        StoppedPanel stopped;
        FrontPanel& panel = stopped.panel;
        KeyDown(panel, Qt::Key_H);
        QCOMPARE(int(panel.Halt().State()), 1);
        QEvent deactivated(QEvent::ActivationChange);
        QApplication::sendEvent(&panel, &deactivated);
        QCOMPARE(int(panel.Halt().State()), 0);
        KeyUp(panel, Qt::Key_H);  // the late release changes nothing
        QCOMPARE(int(panel.Halt().State()), 0);
    }

    // A menu opened with the mouse and closed with Escape leaves the menu bar: the letters
    // that are also its access keys (F, D, H) work their switches again, and no menu opens.
    void keysWorkAfterAMenuClosedWithEscape_data() {
        QTest::addColumn<QString>("menu");
        QTest::newRow("File") << "File";
        QTest::newRow("Debug") << "Debug";
        QTest::newRow("Help") << "Help";
    }
    void keysWorkAfterAMenuClosedWithEscape() {
        QFETCH(QString, menu);
        FrontPanel panel;
        panel.show();
        QApplication::setActiveWindow(&panel);
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        QMenuBar* bar = panel.menuBar();
        QAction* item = panel.findChild<QMenu*>(menu)->menuAction();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        // Keys go where the system sends them: to the focus widget of the active window.
        const auto type = [&](Qt::Key key) {
            QWidget* to =
                QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &panel;
            QTest::keyClick(to, key);
        };
        const int fast = panel.Fast().State();
        type(Qt::Key_F);
        QVERIFY(QApplication::activePopupWidget() == nullptr);
        QCOMPARE(panel.Fast().State(), fast == 0 ? 1 : 0);
        type(Qt::Key_7);
        QCOMPARE(DataSwitches(panel), 07);
        type(Qt::Key_H);
        QVERIFY(QApplication::activePopupWidget() == nullptr);
        // The menus still open from their access keys with Alt.
        QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                               : static_cast<QWidget*>(&panel),
                        Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    }
};

QTEST_MAIN(PanelKeysTest)
#include "PanelKeysTest.moc"
