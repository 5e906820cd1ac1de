// Debugging in the real windows: a breakpoint set with F9 in the memory window stops a run at
// FAST, B and Shift+B step back on the lamps (a DEP, an edit and an Open too), Run to Here from
// a row's menu, and the history window's lines.
#include <QAction>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <vector>

#include "PanelDriver.h"
#include "Pixels.h"
#include "ScratchDir.h"
#include "panel/LampSurface.h"
#include "processor/HistoryText.h"
#include "windows/HistoryWindow.h"
#include "windows/MemoryModel.h"
#include "windows/MemoryWindow.h"
#include "windows/TextLine.h"

using namespace torvex::test;
using torvex::kExecute;
using torvex::kFetch;
using torvex::windows::MemoryModel;

namespace {

const QColor kLit(255, 0, 0);
const QColor kDark(128, 0, 0);

void Key(FrontPanel& panel, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&panel, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(&panel, &up);
}

QColor LampColour(FrontPanel& panel, const torvex::panel::LED& lamp) {
    const Picture picture(panel.Face());
    return picture.At(panel.Lamps().mapTo(&panel.Face(), lamp.Box().topLeft() + QPoint(11, 11)));
}

QString Note(const torvex::windows::MemoryWindow& memory) {
    return memory.findChild<torvex::windows::TextLine*>(QStringLiteral("Note"))->Text();
}

// 000 CLA, then the loop 001 IAC, 002 IAC, 003 JMP 1, keyed in and PC back at 000.
void KeyLoop(FrontPanel& panel) {
    KeyIn(panel, 0, {0350, 0341, 0341, 0241});
    LoadAddress(panel, 0);
}

}  // namespace

class DebuggerTest : public QObject {
    Q_OBJECT

private slots:
    void breakpointSetWithF9StopsARunAtFastAndBShowsTheStateBefore() {
        StoppedPanel stopped;
        FrontPanel& panel = stopped.panel;
        torvex::Processor& p = panel.processor();
        KeyLoop(panel);
        panel.View_Memory_Click();
        torvex::windows::MemoryWindow& memory = *panel.MemoryWindow();
        QTableView& table = memory.Table();
        table.setCurrentIndex(memory.Model().index(3, MemoryModel::kWord));
        QTest::keyClick(&table, Qt::Key_F9);
        QVERIFY(p.breakpoints.Has(3));
        QTRY_VERIFY(
            memory.Model().index(3, MemoryModel::kAddress).data(Qt::DecorationRole).isValid());
        QVERIFY(!memory.Model().index(2, MemoryModel::kAddress).data(Qt::DecorationRole).isValid());

        QCOMPARE(panel.Fast().State(), 1);
        Key(panel, Qt::Key_R);
        QVERIFY(TicksUntilStopped(panel) > 0);
        QCOMPARE(p.PC.GetValue(), 3);
        QCOMPARE(p.AC.GetValue(), 2);
        QCOMPARE(LampColour(panel, panel.Lamps().FetchLED()), kLit);
        QCOMPARE(LampColour(panel, panel.Lamps().RunLED()), kDark);
        QTRY_COMPARE(Note(memory), QStringLiteral("Breakpoint at 003"));

        // Back over the execute of IAC at 002: EXECUTE lit again, AC as before it.
        Key(panel, Qt::Key_B);
        QCOMPARE(p.MajorState, kExecute);
        QCOMPARE(p.AC.GetValue(), 1);
        QCOMPARE(p.PC.GetValue(), 3);
        QCOMPARE(LampColour(panel, panel.Lamps().ExecuteLED()), kLit);
        QCOMPARE(LampColour(panel, panel.Lamps().FetchLED()), kDark);
        QCOMPARE(LampColour(panel, panel.Lamps().AC().LED1(1)), kDark);
        QCOMPARE(LampColour(panel, panel.Lamps().AC().LED1(0)), kLit);
        QTRY_COMPARE(Note(memory), QStringLiteral("FETCH 002: MA<-PC, PC+1, MB<-M[MA]"));

        // Shift+B: to the fetch state the instruction began in.
        Key(panel, Qt::Key_B, Qt::ShiftModifier);
        QCOMPARE(p.MajorState, kFetch);
        QCOMPARE(p.PC.GetValue(), 2);
        QCOMPARE(LampColour(panel, panel.Lamps().FetchLED()), kLit);

        // RUN goes on from there and stops at the breakpoint again, the same way.
        Key(panel, Qt::Key_R);
        QVERIFY(TicksUntilStopped(panel) > 0);
        QCOMPARE(p.PC.GetValue(), 3);
        QCOMPARE(p.AC.GetValue(), 2);
        // And from the breakpoint, RUN fetches the word under it: round the loop once more.
        Key(panel, Qt::Key_R);
        QVERIFY(TicksUntilStopped(panel) > 0);
        QCOMPARE(p.PC.GetValue(), 3);
        QCOMPARE(p.AC.GetValue(), 4);

        QTest::keyClick(&table, Qt::Key_F9);  // off again
        QVERIFY(p.breakpoints.Empty());
    }

    void stepBackUndoesDepEditAndOpenInTheirOrderAndNothingWhileRunning() {
        StoppedPanel stopped;
        FrontPanel& panel = stopped.panel;
        torvex::Processor& p = panel.processor();
        KeyLoop(panel);
        const torvex::Memory keyed = p.memory;
        p.breakpoints.Set(0377, true);
        ScratchDir dir;
        dir.Write("five.asm", "5\r\n6\r\n");
        panel.files().OpenFile(QString::fromStdString(dir.Path("five.asm")));
        QCOMPARE(p.memory[0], 5);
        // Open, Reload and Reset Assembler keep the breakpoints (the Reload stores the same).
        panel.Mem_Reload_Click();
        panel.Mem_ResetAssembler_Click();
        QCOMPARE(p.breakpoints.Addresses(), std::vector<int>{0377});
        panel.View_Memory_Click();
        torvex::windows::MemoryWindow& memory = *panel.MemoryWindow();
        QVERIFY(memory.Model().setData(memory.Model().index(7, MemoryModel::kWord),
                                       QStringLiteral("123"), Qt::EditRole));
        SetDataSwitches(panel, 077);
        Flick(panel.Deposit());  // at 000, where LOAD ADDR left PC

        Key(panel, Qt::Key_B);  // the DEP
        QCOMPARE(p.memory[0], 5);
        QCOMPARE(p.PC.GetValue(), 0);
        Key(panel, Qt::Key_B);  // the edit
        QCOMPARE(p.memory[7], keyed[7]);
        Key(panel, Qt::Key_B);  // the Reload, which stored the same words
        QCOMPARE(p.memory[0], 5);
        Key(panel, Qt::Key_B);  // the Open
        QVERIFY(p.memory == keyed);

        // While running, B does nothing.
        Key(panel, Qt::Key_R);
        Tick(panel);
        const int pc = p.PC.GetValue();
        Key(panel, Qt::Key_B);
        QCOMPARE(p.PC.GetValue(), pc);
        QCOMPARE(p.MajorState, kExecute);
    }

    void runToHereFromTheRowMenuStopsThereOnce() {
        StoppedPanel stopped;
        FrontPanel& panel = stopped.panel;
        torvex::Processor& p = panel.processor();
        KeyLoop(panel);
        panel.View_Memory_Click();
        QMenu* menu = panel.MemoryWindow()->RowMenu(2);
        QAction* run = menu->findChild<QAction*>(QStringLiteral("RunToHere"));
        QVERIFY(run != nullptr);
        QVERIFY(menu->findChild<QAction*>(QStringLiteral("ToggleBreakpoint")) != nullptr);
        run->trigger();
        delete menu;
        QVERIFY(p.IsRunning());
        QVERIFY(TicksUntilStopped(panel) > 0);
        QCOMPARE(p.PC.GetValue(), 2);
        QCOMPARE(p.breakpoints.OneShot(), -1);
        // Gone with the stop: RUN now runs on.
        Key(panel, Qt::Key_R);
        QCOMPARE(TicksUntilStopped(panel, 100), -1);
    }

    void historyWindowListsTheLastStatesAndKeepsStillWhenTheMachineDoes() {
        StoppedPanel stopped;
        FrontPanel& panel = stopped.panel;
        torvex::Processor& p = panel.processor();
        KeyLoop(panel);
        panel.SingleCont().SetState(0);
        Key(panel, Qt::Key_R);
        TicksUntilStopped(panel);
        panel.View_History_Click();
        torvex::windows::HistoryWindow& history = *panel.HistoryWindow();
        const torvex::windows::HistoryModel& lines = history.Model();
        QTRY_COMPARE(lines.index(lines.rowCount() - 1).data().toString(),
                     QStringLiteral("EXECUTE 000: AC<-0"));
        QCOMPARE(lines.index(lines.rowCount() - 2).data().toString(),
                 QStringLiteral("FETCH 000: MA<-PC, PC+1, MB<-M[MA]"));
        QCOMPARE(lines.index(0).data().toString(), QStringLiteral("LOAD ADDR: PC<-000"));
        QCOMPARE(lines.index(1).data().toString(), QStringLiteral("DEP 000: M[000]<-350"));
        QCOMPARE(lines.rowCount(), static_cast<int>(torvex::HistoryLines(p, 500).size()));
        QCOMPARE(history.Reach().Text(), QStringLiteral("Back 2 major states, 6 other changes"));
        QTRY_VERIFY(!history.Pacer().Timer().isActive());
        QTest::qWait(100);  // nothing changes: nothing is asked for
        QVERIFY(!history.Pacer().Timer().isActive());

        Key(panel, Qt::Key_B);
        QTRY_COMPARE(lines.index(lines.rowCount() - 1).data().toString(),
                     QStringLiteral("FETCH 000: MA<-PC, PC+1, MB<-M[MA]"));
        QCOMPARE(history.Reach().Text(), QStringLiteral("Back 1 major state, 6 other changes"));
    }
};

QTEST_MAIN(DebuggerTest)
#include "DebuggerTest.moc"
