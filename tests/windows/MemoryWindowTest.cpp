// The memory window through the real panel and its menus: the table for a worked program,
// words edited in place, the window following the machine as it runs and as DEP and Open
// change memory, the line under the table, and the window's life beside the panel.
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "Programs.h"
#include "ScriptedPanel.h"
#include "windows/MemoryDelegate.h"
#include "windows/MemoryModel.h"
#include "windows/MemoryWindow.h"
#include "windows/TextLine.h"
#include "windows/TextPictures.h"

using namespace torvex;
using namespace torvex::test;
using windows::MemoryModel;
using windows::MemoryWindow;

namespace {

const QByteArray kSum = kSumSource;

// A panel with its memory window open, and files in a scratch folder. The run clock is a
// stand-in, so that the machine performs the states the test ticks and no more while the
// test lets the window catch up in the event loop.
struct Instruments : ScriptedPanel {
    Instruments() {
        panel.processor().BindTimer(&clock);
        Item("View_Memory")->trigger();
        window = panel.MemoryWindow();
    }
    ~Instruments() { panel.processor().BindTimer(nullptr); }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Writes the file and opens it with File > Open.
    void OpenSource(const char* name, const QByteArray& source) {
        WriteFile(Path(name), source);
        Open(Path(name));
    }
    // sum.asm opened into the new panel, MA put on 004 (A) by EXAM, PC back on 000.
    void OpenSumWithMaOnA() {
        OpenSource("sum.asm", kSum);
        LoadAddress(panel, 4);
        Flick(panel.Examine());
        LoadAddress(panel, 0);
        Settle();
    }
    MemoryModel& Model() const { return window->Model(); }
    QString Cell(int row, int column) const { return Model().index(row, column).data().toString(); }
    QString Marks(int row) const { return Model().Markers(row); }
    QString Line(const char* label) const {
        return window->findChild<windows::TextLine*>(QString::fromLatin1(label))->Text();
    }
    // The window catches up as it does at the next frame.
    void Settle() const {
        QTRY_VERIFY(!Model().ChangesWaiting() && !window->Pacer().Timer().isActive());
    }

    ManualTimer clock;
    QTemporaryDir dir;
    QPointer<MemoryWindow> window;
};

// True when a dataChanged signal in spy covered (row, column).
bool Covered(const QSignalSpy& spy, int row, int column) {
    for (const QList<QVariant>& signal : spy) {
        const auto from = signal.at(0).value<QModelIndex>();
        const auto to = signal.at(1).value<QModelIndex>();
        if (from.row() <= row && row <= to.row() && from.column() <= column &&
            column <= to.column())
            return true;
    }
    return false;
}

QLineEdit* OpenEditor(const QTableView& table) {
    for (QLineEdit* editor : table.viewport()->findChildren<QLineEdit*>()) {
        if (editor->objectName() == QStringLiteral("WordEditor") && editor->isVisible())
            return editor;
    }
    return nullptr;
}

}  // namespace

class MemoryWindowTest : public QObject {
    Q_OBJECT

private slots:
    void tableShowsAWorkedProgram_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("labels");
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<QString>("marks");
        const struct {
            int row;
            const char *word, *labels, *instruction, *marks;
        } rows[] = {
            {0, "350", "START", "CLA", "PC"},     {1, "044", "", "TAD A (004)", ""},
            {2, "045", "", "TAD B (005)", ""},    {3, "361", "", "HLT", ""},
            {4, "005", "A", "AND B (005)", "MA"}, {5, "007", "B", "AND 007", ""},
        };
        for (const auto& r : rows) {
            QTest::addRow("%03o", r.row)
                << r.row << QString::fromLatin1(r.word) << QString::fromLatin1(r.labels)
                << QString::fromLatin1(r.instruction) << QString::fromLatin1(r.marks);
        }
    }
    void tableShowsAWorkedProgram() {
        QFETCH(int, row);
        QFETCH(QString, word);
        QFETCH(QString, labels);
        QFETCH(QString, instruction);
        QFETCH(QString, marks);
        Instruments s;
        s.OpenSumWithMaOnA();
        const QString address = QString::asprintf("%03o", row);
        QCOMPARE(s.Cell(row, MemoryModel::kAddress),
                 marks.isEmpty() ? address : address + QLatin1Char(' ') + marks);
        QCOMPARE(s.Cell(row, MemoryModel::kWord), word);
        QCOMPARE(s.Cell(row, MemoryModel::kLabels), labels);
        QCOMPARE(s.Cell(row, MemoryModel::kDisassembly), instruction);
        QCOMPARE(s.Marks(row), marks);
        QCOMPARE(s.Marks(6), QStringLiteral("LC"));  // where the next Open stores
    }

    // PC and MA rows look different from each other and from the rest; the tooltip reads the
    // word in decimal and as a six-bit character.
    void markersAndToolTip() {
        Instruments s;
        s.OpenSumWithMaOnA();
        const auto background = [&](int row) {
            return s.Model().index(row, MemoryModel::kWord).data(Qt::BackgroundRole);
        };
        QVERIFY(background(0).isValid() && background(4).isValid());
        QVERIFY(background(0) != background(4));
        QVERIFY(!background(1).isValid());
        const QString tip =
            s.Model().index(4, MemoryModel::kLabels).data(Qt::ToolTipRole).toString();
        QVERIFY2(tip.startsWith(QStringLiteral("004: 005 = 5 decimal, six-bit character \"E\"")),
                 qPrintable(tip));
        QVERIFY(tip.contains(QStringLiteral("MA")));
    }

    // Only the latest definition of a name counts; two names at one address both show.
    void labelsAreTheLatestDefinitions() {
        Instruments s;
        s.OpenSource("labels.asm", "X,\nY,      0\nX,      1\n        TAD X\n");
        s.Settle();
        QCOMPARE(s.Cell(0, MemoryModel::kLabels), QStringLiteral("Y"));
        QCOMPARE(s.Cell(1, MemoryModel::kLabels), QStringLiteral("X"));
        QCOMPARE(s.Cell(2, MemoryModel::kDisassembly), QStringLiteral("TAD X (001)"));
        s.OpenSource("more.asm", "Z,      0\nW,\n");
        s.Settle();
        QCOMPARE(s.Cell(3, MemoryModel::kLabels), QStringLiteral("Z"));
        QCOMPARE(s.Cell(4, MemoryModel::kLabels), QStringLiteral("W"));
    }

    // A word is edited in place while a program runs: a good entry stores the word and
    // touches nothing else; anything else is refused in place and stores nothing.
    void editing_data() {
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");  // -1: refused
        QTest::addColumn<QString>("refusal");
        QTest::newRow("350, double click") << false << "350" << 0350 << "";
        QTest::newRow("377, Enter") << true << "377" << 0377 << "";
        QTest::newRow("000") << false << "000" << 0 << "";
        QTest::newRow("one digit") << true << "5" << 5 << "";
        QTest::newRow("8") << false << "8" << -1 << "8 and 9 are not octal digits";
        QTest::newRow("above 377") << true << "400" << -1 << "Above 377: a word holds 000 to 377";
        QTest::newRow("letters") << false << "CLA" << -1 << "Only the octal digits 0 to 7";
        QTest::newRow("empty") << true << "" << -1 << "Type a word: octal digits, 000 to 377";
        QTest::newRow("four digits")
            << false << "1234" << -1 << "At most three octal digits, 000 to 377";
    }
    void editing() {
        QFETCH(bool, byEnter);
        QFETCH(QString, typed);
        QFETCH(int, stored);
        QFETCH(QString, refusal);
        Instruments s;
        Processor& p = s.panel.processor();
        KeyIn(s.panel, 020, {0123});
        KeyIn(s.panel, 0100, {0240});  // JMP 100: runs until stopped
        LoadAddress(s.panel, 0100);
        Flick(s.panel.Run());
        Tick(s.panel);
        s.Settle();
        const int pc = p.PC.GetValue(), ma = p.MA.GetValue(), mb = p.MB.GetValue(),
                  ac = p.AC.GetValue();

        QTableView& table = s.window->Table();
        const QModelIndex cell = s.Model().index(020, MemoryModel::kWord);
        table.scrollTo(cell);
        if (byEnter) {
            table.setCurrentIndex(cell);
            QTest::keyClick(&table, Qt::Key_Return);
        } else {
            // A double click as the mouse makes it: a click, then the second press, which Qt
            // reports as a double click.
            const QPoint centre = table.visualRect(cell).center();
            QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, centre);
        }
        QLineEdit* editor = OpenEditor(table);
        QVERIFY(editor != nullptr);
        QCOMPARE(editor->text(), QStringLiteral("123"));
        QTest::keyClick(editor, Qt::Key_Backspace);  // the text starts selected
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);

        if (stored >= 0) {
            QTRY_VERIFY(OpenEditor(table) == nullptr);  // Qt closes the editor when it can
            QCOMPARE(int(p.memory[020]), stored);
        } else {
            QCoreApplication::processEvents();
            QCOMPARE(OpenEditor(table), editor);  // still open, with what was typed
            QCOMPARE(editor->text(), typed);
            QCOMPARE(windows::MemoryDelegate::Refusal(*editor), refusal);
            QCOMPARE(editor->toolTip(), refusal);
            QCOMPARE(int(p.memory[020]), 0123);
            QTest::keyClick(editor, Qt::Key_Escape);
            QTRY_VERIFY(OpenEditor(table) == nullptr);
            QCOMPARE(int(p.memory[020]), 0123);
        }
        QCOMPARE(int(p.PC.GetValue()), pc);
        QCOMPARE(int(p.MA.GetValue()), ma);
        QCOMPARE(int(p.MB.GetValue()), mb);
        QCOMPARE(int(p.AC.GetValue()), ac);
        QVERIFY(p.IsRunning());
    }

    // A refused word is not dropped when the user clicks another row or another window: the
    // editor stays open with its explanation, and nothing is stored, until Escape.
    void aRefusedEditOutlastsAClickElsewhere() {
        Instruments s;
        Processor& p = s.panel.processor();
        KeyIn(s.panel, 020, {0123});
        s.Settle();
        const int next = p.memory[021];
        QTableView& table = s.window->Table();
        const QModelIndex cell = s.Model().index(020, MemoryModel::kWord);
        table.scrollTo(cell);
        table.setCurrentIndex(cell);
        QTest::keyClick(&table, Qt::Key_Return);
        const QPointer<QLineEdit> editor = OpenEditor(table);
        QVERIFY(editor != nullptr);
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, QStringLiteral("9"));

        const QPoint other = table.visualRect(s.Model().index(021, MemoryModel::kWord)).center();
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, other);
        QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, other);
        QCoreApplication::processEvents();
        QVERIFY(editor != nullptr);
        QCOMPARE(OpenEditor(table), editor.data());
        QCOMPARE(editor->text(), QStringLiteral("9"));
        QCOMPARE(windows::MemoryDelegate::Refusal(*editor),
                 QStringLiteral("8 and 9 are not octal digits"));
        QCOMPARE(table.currentIndex(), cell);

        // Focus going to the toolbar or the panel does not take it either.
        s.window->findChild<QWidget*>(QStringLiteral("MemoryTools"))->setFocus();
        s.panel.activateWindow();
        s.panel.setFocus();
        QCoreApplication::processEvents();
        QVERIFY(editor != nullptr);
        QCOMPARE(OpenEditor(table), editor.data());
        QCOMPARE(int(p.memory[020]), 0123);
        QCOMPARE(int(p.memory[021]), next);

        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_VERIFY(OpenEditor(table) == nullptr);
        QCOMPARE(int(p.memory[020]), 0123);
    }

    // A label of 200,000 letters costs the table no more than a short one: a cell draws only
    // what its column shows.
    void aLongLabelIsDrawnCutToItsColumn() {
        Instruments s;
        const QByteArray name(200000, 'L');
        QByteArray source;
        for (int i = 0; i < 8; ++i)
            source += name + QByteArray::number(i) + ", TAD " + name + QByteArray::number(i) + "\n";
        s.OpenSource("long.asm", source);
        s.Settle();
        s.window->show();
        s.window->Table().grab();
        const auto* delegate =
            dynamic_cast<windows::MemoryDelegate*>(s.window->Table().itemDelegate());
        QVERIFY(delegate != nullptr);
        QVERIFY2(delegate->PictureBytes() < 4 * 1024 * 1024,
                 QByteArray::number(delegate->PictureBytes()).constData());
        QVERIFY(s.Cell(0, MemoryModel::kLabels).startsWith(QString::fromLatin1(name)));
    }

    // At FAST the window follows: the counter ISZ changes and PC and MA move, told to the
    // views once a frame however many states pass, and no timer runs once it has caught up.
    void followsARun() {
        Instruments s;
        Processor& p = s.panel.processor();
        KeyIn(s.panel, 0100, {0100 | 010, 0240});  // 100: ISZ 110; 101: JMP 100
        KeyIn(s.panel, 0110, {0});
        LoadAddress(s.panel, 0100);
        s.Settle();
        QSignalSpy told(&s.Model(), &QAbstractItemModel::dataChanged);
        Flick(s.panel.Run());
        for (int tick = 0; tick < 201; ++tick)  // 50 rounds of the loop and one fetch
            Tick(s.panel);
        QCOMPARE(told.count(), 0);  // nothing told before the frame
        s.Settle();
        QVERIFY(Covered(told, 0110, MemoryModel::kWord));
        QCOMPARE(s.Cell(0110, MemoryModel::kWord), QStringLiteral("062"));  // 50
        QCOMPARE(s.Marks(int(p.PC.GetValue())).left(2), QStringLiteral("PC"));
        // One flush: PC and MA each leave one row and mark another, and the counter's row.
        QVERIFY2(told.count() <= 5, qPrintable(QString::number(told.count())));

        // Stopped: nothing of the window runs or waits.
        Press(s.panel.Halt());
        QVERIFY(TicksUntilStopped(s.panel) >= 0);
        Release(s.panel.Halt());
        s.Settle();
        for (const QTimer* timer : s.window->findChildren<QTimer*>())
            QVERIFY(!timer->isActive());
        QVERIFY(!s.window->Pacer().Timer().isActive());
        QVERIFY(!s.panel.Timer2().Enabled());
    }

    // Follow PC keeps the PC row in view; without it the table stays where it is.
    void followPcKeepsThePcRowInView() {
        Instruments s;
        QTableView& table = s.window->Table();
        const auto visible = [&](int row) {
            const QRect where = table.visualRect(s.Model().index(row, MemoryModel::kAddress));
            return table.viewport()->rect().contains(where);
        };
        QVERIFY(s.window->FollowPc().isChecked());
        LoadAddress(s.panel, 0300);
        s.Settle();
        QVERIFY(visible(0300));
        s.window->FollowPc().setChecked(false);
        LoadAddress(s.panel, 0010);
        s.Settle();
        QVERIFY(!visible(0010));
        s.window->FollowPc().setChecked(true);
        QVERIFY(visible(0010));
    }

    // DEP and Open change memory from outside a run, an Open also by completing a reference
    // that an earlier file left waiting.
    void followsDepositAndOpen() {
        Instruments s;
        s.Settle();
        QSignalSpy words(&s.Model(), &QAbstractItemModel::dataChanged);
        KeyIn(s.panel, 030, {0123});
        s.Settle();
        QVERIFY(Covered(words, 030, MemoryModel::kWord));
        QCOMPARE(s.Cell(030, MemoryModel::kWord), QStringLiteral("123"));
        QCOMPARE(s.Marks(030), QStringLiteral("MA"));
        QCOMPARE(s.Marks(031), QStringLiteral("PC"));

        s.OpenSource("first.asm", "        JMP LATER\n");  // waits at 000
        s.Settle();
        QCOMPARE(s.Cell(0, MemoryModel::kDisassembly), QStringLiteral("JMP 000"));
        QCOMPARE(s.Marks(1), QStringLiteral("LC"));
        words.clear();
        s.OpenSource("second.asm", "LATER,  HLT\n");
        s.Settle();
        QVERIFY(Covered(words, 0, MemoryModel::kWord));
        QCOMPARE(s.Cell(0, MemoryModel::kWord), QStringLiteral("241"));
        QCOMPARE(s.Cell(0, MemoryModel::kDisassembly), QStringLiteral("JMP LATER (001)"));
        QCOMPARE(s.Cell(1, MemoryModel::kLabels), QStringLiteral("LATER"));
        QCOMPARE(s.Marks(2), QStringLiteral("LC"));
    }

    // A combination without a mnemonic is shown so that nobody copies it into a source as a
    // mnemonic, and its tool tip says how to write it.
    void namesAStudentCanCopy() {
        Instruments s;
        KeyIn(s.panel, 040, {0352, 0351, 0360});
        s.Settle();
        QCOMPARE(s.Cell(040, MemoryModel::kDisassembly), QStringLiteral("CLA+RAL"));
        QCOMPARE(s.Cell(041, MemoryModel::kDisassembly), QStringLiteral("CLA,IAC"));
        QCOMPARE(s.Cell(042, MemoryModel::kDisassembly), QStringLiteral("OPR"));
        const auto tip = [&](int row) {
            return s.Model().index(row, MemoryModel::kDisassembly).data(Qt::ToolTipRole).toString();
        };
        QVERIFY(tip(040).contains(
            QStringLiteral("CLA+RAL has no mnemonic: a source writes it as the number 352")));
        QVERIFY(!tip(041).contains(QStringLiteral("no mnemonic")));
        QVERIFY(tip(042).contains(QStringLiteral("the number 360")));
    }

    // The line under the table: the location counter, the data switches, and what the last
    // major state did, or the last Open until the next state.
    void statusLine() {
        Instruments s;
        SetDataSwitches(s.panel, 0350);
        QCOMPARE(s.Line("DataSwitches"), QStringLiteral("Switches 350"));
        s.OpenSource("sum.asm", kSum);
        s.Settle();
        QCOMPARE(s.Line("Note"),
                 QStringLiteral("sum.asm: 6 words at 000-005, no complaints, no warnings"));
        QCOMPARE(s.Line("LocationCounter"), QStringLiteral("LC 006"));

        Flick(s.panel.SingleCont());  // SINGLE
        LoadAddress(s.panel, 3);
        Flick(s.panel.Run());
        Tick(s.panel);
        s.Settle();
        QCOMPARE(s.Line("Note"), QStringLiteral("FETCH 003: MA<-PC, PC+1, MB<-M[MA]"));
        Tick(s.panel);
        s.Settle();
        QCOMPARE(s.Line("Note"), QStringLiteral("EXECUTE 003: RUN off"));

        s.OpenSource("far.asm", "        JMP 20\n");
        QCOMPARE(s.Line("Note"),
                 QStringLiteral("far.asm: 1 word at 006, 1 complaint, 1 warning; to load at 000: "
                                "Reload (F5), or Reset Assembler and Open"));
        QCOMPARE(s.dialogs->shown.last().left(11), QStringLiteral("file errors"));
        s.OpenSource("empty.asm", "");
        QCOMPARE(s.Line("Note"), QStringLiteral("empty.asm: no words, no complaints, no warnings"));
    }

    // A window opened later shows what happened last: the Open, or a state performed since.
    void aLaterWindowShowsTheLatestNote() {
        ScriptedPanel s;
        ManualTimer clock;
        s.panel.processor().BindTimer(&clock);
        QTemporaryDir dir;
        WriteFile(dir.filePath(QStringLiteral("sum.asm")), kSum);
        s.Open(dir.filePath(QStringLiteral("sum.asm")));
        s.Item("View_Memory")->trigger();
        const auto note = [&] {
            return s.panel.MemoryWindow()
                ->findChild<windows::TextLine*>(QStringLiteral("Note"))
                ->Text();
        };
        QCOMPARE(note(), QStringLiteral("sum.asm: 6 words at 000-005, no complaints, no warnings"));
        s.panel.MemoryWindow()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(s.panel.MemoryWindow() == nullptr);

        LoadAddress(s.panel, 0);
        Flick(s.panel.Run());
        Tick(s.panel);
        s.Item("View_Memory")->trigger();
        QCOMPARE(note(), QStringLiteral("FETCH 000: MA<-PC, PC+1, MB<-M[MA]"));
    }

    // One window, brought back by the menu; it closes with the panel.
    void oneWindowThatClosesWithThePanel() {
        Instruments s;
        s.panel.show();
        QVERIFY(s.window != nullptr);
        QCOMPARE(s.window->windowTitle(), QStringLiteral("Torvex Memory"));
        QVERIFY(s.window->isVisible());
        QVERIFY(!s.window->isModal());
        s.Item("View_Memory")->trigger();
        QCOMPARE(s.panel.MemoryWindow(), s.window.data());
        QCOMPARE(s.Item("View_Memory")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
        s.panel.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(s.window == nullptr);
    }

    // A text's picture, once taken, stays whole when the next texts fill the cache and it
    // starts again.
    void aTextPictureOutlastsTheCacheStartingAgain() {
        windows::TextPictures pictures(2);
        const QFont font = QApplication::font();
        const QPixmap& first =
            pictures.Picture(QStringLiteral("000"), font, Qt::black, Qt::white, 1.0);
        for (const char* text : {"001", "002", "003", "004"})
            pictures.Picture(QString::fromLatin1(text), font, Qt::black, Qt::white, 1.0);
        const QFontMetrics metrics(font);
        QCOMPARE(first.size(),
                 QSize(metrics.horizontalAdvance(QStringLiteral("000")) + 1, metrics.height()));
        QCOMPARE(first.toImage().pixelColor(first.width() - 1, 0), QColor(Qt::white));
    }
};

QTEST_MAIN(MemoryWindowTest)
#include "MemoryWindowTest.moc"
