// Debug > Check Against Cases in the real windows: the case file beside the source found by
// itself or chosen, each case's line as torvex-asm prints it for a right, a wrong and a
// never-halting program, a malformed case file's FILE:LINE: message, a failed line that
// selects its word, Copy, the panel's machine untouched, and a Check again after a load.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

#include "ScriptedPanel.h"
#include "windows/ChecksWindow.h"
#include "windows/MemoryWindow.h"
#include "windows/SourceWindow.h"

using namespace torvex::test;
using torvex::windows::ChecksWindow;

namespace {

// PROD <- A x B; wrong adds once too often; loop never halts.
const QByteArray kRight =
    "        CLA\n        TAD B\n        CMA,IAC\n        DCA CNT\nLOOP,   TAD A\n"
    "        ISZ CNT\n        JMP LOOP\n        DCA PROD\n        HLT\nA,      0\nB,      0\n"
    "CNT,    0\nPROD,   0\n";
const QByteArray kWrong =
    "        CLA\n        TAD B\n        CMA\n        DCA CNT\nLOOP,   TAD A\n"
    "        ISZ CNT\n        JMP LOOP\n        DCA PROD\n        HLT\nA,      0\nB,      0\n"
    "CNT,    0\nPROD,   0\n";
const QByteArray kLoop = "LOOP,   JMP LOOP\nA,      0\nB,      0\nPROD,   0\n";
const QByteArray kCases =
    "small --set A=2 --set B=3 --expect PROD=6\n"
    "answer --set A=6 --set B=7 --expect PROD=52 --max-instructions 200\n";

// prod.asm holding source, and prod.cases beside it; returns the source's name.
QString WriteProgram(const QTemporaryDir& dir, const QByteArray& source) {
    const QString name = dir.filePath(QStringLiteral("prod.asm"));
    WriteFile(name, source);
    WriteFile(dir.filePath(QStringLiteral("prod.cases")), kCases);
    return name;
}

QStringList Lines(const ChecksWindow& checks) {
    QStringList lines;
    for (int row = 0; row < checks.List().count(); ++row)
        lines << checks.List().item(row)->text();
    return lines;
}

}  // namespace

class ChecksWindowTest : public QObject {
    Q_OBJECT

private slots:
    void eachCaseAsTorvexAsmPrintsIt() {
        struct Row {
            const char* name;
            QByteArray source;
            QStringList lines;
        };
        const QList<Row> rows = {
            {"right",
             kRight,
             {"PASS small", "PASS answer",
              "summary: 1 file, 2 cases: 2 passed, 0 failed, 0 did not halt; 0 files with "
              "complaints"}},
            {"wrong",
             kWrong,
             {"FAIL small: expect PROD (014) = 010, want 006",
              "FAIL answer: expect PROD (014) = 060, want 052",
              "summary: 1 file, 2 cases: 0 passed, 2 failed, 0 did not halt; 0 files with "
              "complaints"}},
            {"never halts",
             kLoop,
             {"NO HALT small: 100000 instructions", "NO HALT answer: 200 instructions",
              "summary: 1 file, 2 cases: 0 passed, 0 failed, 2 did not halt; 0 files with "
              "complaints"}},
        };
        for (const Row& row : rows) {
            QTemporaryDir dir;
            // Named like the source with .cases: found without asking.
            const QString source = WriteProgram(dir, row.source);
            ScriptedPanel s;
            s.Open(source);
            s.dialogs->shown.clear();
            s.Item("Debug_Check")->trigger();
            QVERIFY2(s.dialogs->shown.isEmpty(), row.name);
            ChecksWindow* checks = s.panel.ChecksWindow();
            QVERIFY(checks != nullptr);
            QCOMPARE(checks->windowTitle(), QStringLiteral("Torvex Checks"));
            QCOMPARE(Lines(*checks), row.lines);
        }
    }

    void aMalformedCaseFileRunsNoCase() {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("prod.asm"));
        WriteFile(source, kRight);
        const QString cases = dir.filePath(QStringLiteral("lab.cases"));
        WriteFile(cases, "small --set A=2\nbad --sett A=1\n");
        ScriptedPanel s;
        s.Open(source);
        s.Choose(s.Item("Debug_Check"), cases);  // none beside: the dialog asks
        QCOMPARE(s.dialogs->shown.last(), QStringLiteral("open Check Against Cases"));
        QCOMPARE(Lines(*s.panel.ChecksWindow()),
                 QStringList{cases + QStringLiteral(":2: unknown option '--sett'")});
    }

    void theMachineIsUntouchedAndAFailedLineSelectsItsWord() {
        QTemporaryDir dir;
        const QString source = WriteProgram(dir, kWrong);
        ScriptedPanel s;
        s.Open(source);
        torvex::Processor& p = s.panel.processor();
        const torvex::MachineState before = p.SaveState();
        const std::size_t reach =
            s.panel.console().history().MajorStates() + s.panel.console().history().OtherChanges();
        p.breakpoints.Set(3, true);
        s.Item("Debug_Check")->trigger();
        QVERIFY(p.SaveState() == before);
        QCOMPARE(
            s.panel.console().history().MajorStates() + s.panel.console().history().OtherChanges(),
            reach);
        QVERIFY(p.breakpoints.StopsAt(3));

        ChecksWindow& checks = *s.panel.ChecksWindow();
        QListWidget& list = checks.List();
        emit list.itemClicked(list.item(1));
        QVERIFY(s.panel.MemoryWindow() != nullptr);
        const QModelIndex current =
            s.panel.MemoryWindow()->findChild<QTableView*>()->currentIndex();
        QCOMPARE(current.row(), 014);  // PROD

        // Copy: every line as torvex-asm prints it; Ctrl+A, Ctrl+C the same.
        checks.CopyButton().click();
        const QString all = QStringLiteral(
            "FAIL small: expect PROD (014) = 010, want 006\n"
            "FAIL answer: expect PROD (014) = 060, want 052\n"
            "summary: 1 file, 2 cases: 0 passed, 2 failed, 0 did not halt; 0 files with "
            "complaints\n");
        QCOMPARE(QApplication::clipboard()->text(), all);
        QApplication::clipboard()->clear();
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), all);
    }

    void aLoadChecksAgainWhileTheWindowIsOpen() {
        QTemporaryDir dir;
        const QString source = WriteProgram(dir, kWrong);
        ScriptedPanel s;
        s.Open(source);
        s.Item("Debug_Check")->trigger();
        ChecksWindow& checks = *s.panel.ChecksWindow();
        QVERIFY(Lines(checks).first().startsWith(QStringLiteral("FAIL small")));
        // The Source window's Assemble, as the panel does it.
        s.panel.console().Assemble("prod.asm", kRight.toStdString());
        QCOMPARE(Lines(checks).first(), QStringLiteral("PASS small"));
        WriteFile(source, kLoop);
        s.Item("Mem_Reload")->trigger();
        QVERIFY(Lines(checks).first().startsWith(QStringLiteral("NO HALT small")));

        // For the record, not a bound: twenty cases checked.
        QByteArray twenty;
        for (int i = 0; i < 20; ++i)
            twenty += "c" + QByteArray::number(i) + " --set A=2 --set B=3 --expect PROD=6\n";
        WriteFile(dir.filePath(QStringLiteral("twenty.cases")), twenty);
        s.panel.console().Assemble("prod.asm", kRight.toStdString());
        QElapsedTimer timer;
        timer.start();
        checks.SetCaseFile(dir.filePath(QStringLiteral("twenty.cases")));
        qInfo("twenty cases checked in %lld ms", static_cast<long long>(timer.elapsed()));
        QCOMPARE(Lines(checks).size(), 21);

        // It closes with the panel, as the other windows beside it do: the program ends.
        QPointer<ChecksWindow> kept(&checks);
        s.panel.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(kept == nullptr);
    }

    // An example opened from File > Examples into the Source window is checked against the
    // case file installed beside it, once assembled.
    void anExampleIsCheckedAgainstItsCaseFile() {
        ScriptedPanel s;
        s.panel.File_Example_Click(QStringLiteral(TORVEX_EXAMPLES_DIR "/multiply.asm"));
        s.panel.SourceWindow()->Assemble();
        s.dialogs->shown.clear();
        s.Item("Debug_Check")->trigger();
        QVERIFY(s.dialogs->shown.isEmpty());
        const QStringList lines = Lines(*s.panel.ChecksWindow());
        QCOMPARE(lines.size(), 6);
        for (int i = 0; i < 5; ++i)
            QVERIFY2(lines[i].startsWith(QStringLiteral("PASS ")), qPrintable(lines[i]));
    }
};

QTEST_MAIN(ChecksWindowTest)
#include "ChecksWindowTest.moc"
