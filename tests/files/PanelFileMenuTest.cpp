// The file commands as the user reaches them: the File menu of the real panel.
#include <QAction>
#include <QTemporaryDir>
#include <QTest>

#include "ScriptedPanel.h"

using namespace torvex;
using namespace torvex::test;

namespace {

const QByteArray kAddProgram =
    "/ adds A and B into SUM\n"
    "        CLA\n"
    "        TAD A\n"
    "        TAD B\n"
    "        DCA SUM\n"
    "        HLT\n"
    "A,      2\n"
    "B,      3\n"
    "SUM,    0\n";

}  // namespace

class PanelFileMenuTest : public QObject {
    Q_OBJECT

private slots:
    void openedProgramRunsFromThePanel() {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("add.asm"));
        WriteFile(source, kAddProgram);
        ScriptedPanel s;
        s.Choose(s.Item("Mem_Read"), source);
        QCOMPARE(s.dialogs->shown, QStringList{QStringLiteral("open Open *.ASM File")});
        QCOMPARE(s.panel.files().CurrentFile(), source);

        LoadAddress(s.panel, 0);
        Flick(s.panel.Run());
        QVERIFY(TicksUntilStopped(s.panel) > 0);
        Processor& p = s.panel.processor();
        QCOMPARE(int(p.memory[7]), 5);
        QCOMPARE(int(p.PC.GetValue()), 5);  // the word after the HLT
        QCOMPARE(int(p.AC.GetValue()), 0);
        QCOMPARE(int(p.OpcodeLED[7].State()), 1);
    }

    void openDuringARunLeavesItRunning() {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("loop.asm"));
        WriteFile(source, "0\n1\n");
        ScriptedPanel s;
        KeyIn(s.panel, 100, {0240 | 4});  // JMP 144 (itself) at octal 144
        LoadAddress(s.panel, 100);
        Flick(s.panel.Run());
        Tick(s.panel);
        s.Choose(s.Item("Mem_Read"), source);
        QVERIFY(s.panel.processor().IsRunning());
        Tick(s.panel);  // the JMP's execute
        QVERIFY(s.panel.processor().IsRunning());
        QCOMPARE(int(s.panel.processor().PC.GetValue()), 100);
    }

    // Save (Ctrl+S) after Open writes the image over the source, keeping the source as NAME~;
    // Open in a new window gives the same 256 words back.
    void saveAfterOpenRoundTripsThroughANewWindow() {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("add.asm"));
        WriteFile(source, kAddProgram);
        Memory saved{};
        {
            ScriptedPanel s;
            s.Choose(s.Item("Mem_Read"), source);
            QCOMPARE(s.Item("Mem_Save")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
            s.Item("Mem_Save")->trigger();
            QCOMPARE(s.dialogs->shown.size(), 1);  // no dialog, no question
            saved = s.panel.processor().memory;
        }
        QCOMPARE(ReadFile(source).size(), 1280);
        QCOMPARE(ReadFile(source + QLatin1Char('~')), kAddProgram);

        ScriptedPanel fresh;
        fresh.Choose(fresh.Item("Mem_Read"), source);
        QVERIFY(fresh.dialogs->shown.size() == 1);  // an image assembles without complaint
        QVERIFY(fresh.panel.processor().memory == saved);
        QCOMPARE(fresh.panel.assembler().LocationCounter(), 255);
    }
};

QTEST_MAIN(PanelFileMenuTest)
#include "PanelFileMenuTest.moc"
