// Loading again through the real panel's File menu: Reset Assembler, Reload, and the files
// named when the emulator starts.
#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "ScriptedPanel.h"

using namespace torvex;
using namespace torvex::test;

namespace {

// From 000 the loop and its counter share page 000; from 035 on, A lands on page 040 and the
// completed ISZ A is reported although nothing is wrong with the source.
const QByteArray kLoop =
    "LOOP,   ISZ A\n"
    "        JMP LOOP\n"
    "        HLT\n"
    "A,      0\n";

QByteArray Zeros(int n) {
    QByteArray lines;
    for (int i = 0; i < n; ++i)
        lines += "0\n";
    return lines;
}

struct Loading : ScriptedPanel {
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void Write(const char* name, const QByteArray& bytes) const { WriteFile(Path(name), bytes); }
    Assembler& assembler() { return panel.assembler(); }
    Processor& processor() { return panel.processor(); }
    QTemporaryDir dir;
};

}  // namespace

class ReloadTest : public QObject {
    Q_OBJECT

private slots:
    // The location counter goes back to 000 and the tables empty; memory, the registers and
    // a run go on untouched.
    void resetAssemblerTouchesOnlyTheAssembler() {
        Loading s;
        s.Write("labels.asm", "        TAD LATER\nX,      7\n");
        s.Open(s.Path("labels.asm"));
        KeyIn(s.panel, 0100, {0240});  // JMP 100
        LoadAddress(s.panel, 0100);
        Flick(s.panel.Run());
        Tick(s.panel);
        const Memory memory = s.processor().memory;
        const int pc = s.processor().PC.GetValue(), ma = s.processor().MA.GetValue();

        s.Item("Mem_ResetAssembler")->trigger();
        QCOMPARE(s.assembler().LocationCounter(), 0);
        QCOMPARE(s.assembler().Symbols().Count(), 0);
        QCOMPARE(s.assembler().Pending().Count(), 0);
        QVERIFY(s.processor().memory == memory);
        QCOMPARE(int(s.processor().PC.GetValue()), pc);
        QCOMPARE(int(s.processor().MA.GetValue()), ma);
        QVERIFY(s.processor().IsRunning());
        QCOMPARE(s.dialogs->shown.size(), 1);  // only the Open's dialog: Reset asks nothing
    }

    // A source opened a second time lands after the first copy and is reported for pages it
    // does not cross; fixed and reloaded, it lands at 000 again with no report.
    void aFixedSourceReloadedLandsAt000WithNoFalseReports() {
        Loading s;
        s.Write("zeros.asm", Zeros(035));
        s.Write("loop.asm", kLoop);
        s.Open(s.Path("zeros.asm"));
        s.Open(s.Path("loop.asm"));
        QCOMPARE(s.dialogs->shown.last(),
                 QStringLiteral("file errors A,      0\n>Operand at addr 035 not on current "
                                "page (040)\n"));
        QVERIFY(s.Item("Mem_Reload")->isEnabled());

        s.Write("loop.asm", kLoop + "        CLA\n");  // the student's fix, saved on disk
        s.dialogs->shown.clear();
        s.Item("Mem_Reload")->trigger();
        QCOMPARE(s.dialogs->shown, QStringList());  // no dialog, no box: nothing to report
        QCOMPARE(s.assembler().LocationCounter(), 5);
        QCOMPARE(int(s.processor().memory[0]), 0100 | 3);  // ISZ A, A at 003
        QCOMPARE(int(s.processor().memory[4]), 0350);      // the fix, as it is on disk now
        QCOMPARE(s.assembler().Symbols().Count(), 2);      // LOOP and A, once each
    }

    // Reload is Open without the dialog, the "File errors" box included.
    void reloadShowsTheFileErrorsBoxAsOpenDoes() {
        Loading s;
        s.Write("far.asm", "        JMP 20\n");
        s.Open(s.Path("far.asm"));
        s.dialogs->shown.clear();
        s.Item("Mem_Reload")->trigger();
        QCOMPARE(s.dialogs->shown,
                 QStringList{QStringLiteral("file errors [%1]         JMP 20\n>Operand not on "
                                            "current page (000)\n")
                                 .arg(s.Path("far.asm"))});
        QCOMPARE(s.assembler().LocationCounter(), 1);
    }

    // Disabled until a file has been opened; a failed Open enables nothing.
    void reloadWaitsForAFile() {
        Loading s;
        QAction* reload = s.Item("Mem_Reload");
        QCOMPARE(reload->shortcut(), QKeySequence(Qt::Key_F5));
        QVERIFY(!reload->isEnabled());
        s.Open(s.Path("missing.asm"));
        QVERIFY(!reload->isEnabled());
        s.Write("one.asm", "1\n");
        s.Open(s.Path("one.asm"));
        QVERIFY(reload->isEnabled());
    }

    // A file that can no longer be read: the warning, and nothing else changes, not even the
    // location counter.
    void reloadOfAGoneFileWarnsAndChangesNothing() {
        Loading s;
        s.Write("gone.asm", "A,      1\n        TAD B\n");
        s.Open(s.Path("gone.asm"));
        QVERIFY(QFile::remove(s.Path("gone.asm")));
        const Memory memory = s.processor().memory;
        s.dialogs->shown.clear();
        s.Item("Mem_Reload")->trigger();
        QCOMPARE(s.dialogs->shown.size(), 1);
        QVERIFY(s.dialogs->shown.first().startsWith(QStringLiteral("warning ")));
        QCOMPARE(s.assembler().LocationCounter(), 2);
        QCOMPARE(s.assembler().Symbols().Count(), 1);
        QCOMPARE(std::string(s.assembler().Pending().Name(1)), std::string("B"));
        QVERIFY(s.processor().memory == memory);
    }

    // Reload reads the file Open last read, whatever Save As named since, and leaves the name
    // Save writes to as it was.
    void reloadReadsWhatOpenLastRead() {
        Loading s;
        s.Write("prog.asm", "5\n");
        s.Open(s.Path("prog.asm"));
        s.dialogs->names << s.Path("copy.asm");
        s.Item("Mem_SaveAs")->trigger();
        QCOMPARE(s.panel.files().CurrentFile(), s.Path("copy.asm"));
        s.Write("prog.asm", "6\n");
        s.Item("Mem_Reload")->trigger();
        QCOMPARE(int(s.processor().memory[0]), 6);
        QCOMPARE(s.panel.files().CurrentFile(), s.Path("copy.asm"));
    }

    // torvex FILE.ASM ...: each file opened in order after the power-on, as Open would; one
    // that cannot be read is warned of and the others still load.
    void filesNamedAtStartUpOpenInOrder() {
        Loading s;
        s.Write("first.asm", "        JMP LATER\n");
        s.Write("second.asm", "LATER,  HLT\n");
        s.panel.OpenAtStart({s.Path("first.asm"), s.Path("missing.asm"), s.Path("second.asm")});
        QCOMPARE(s.assembler().LocationCounter(), 0);  // not before the event loop runs
        QTRY_COMPARE(s.assembler().LocationCounter(), 2);
        QCOMPARE(int(s.processor().memory[0]), 0241);  // completed by the later file
        QCOMPARE(s.dialogs->shown,
                 QStringList{QStringLiteral("warning [%1] No such file or directory")
                                 .arg(s.Path("missing.asm"))});
        QCOMPARE(s.panel.files().CurrentFile(), s.Path("second.asm"));
        QVERIFY(s.Item("Mem_Reload")->isEnabled());
    }
};

QTEST_MAIN(ReloadTest)
#include "ReloadTest.moc"
