// The messages window through the real panel and its menus: the complaints and warnings of
// each load with file, line and source line, the summary after them, the word a message
// concerns chosen in the memory window, what a save kept, and the boxes that name a file the
// user did not just choose.
#include <QApplication>
#include <QClipboard>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "ScriptedPanel.h"
#include "windows/MemoryWindow.h"
#include "windows/MessagesModel.h"
#include "windows/MessagesWindow.h"
#include "windows/TextLine.h"

using namespace torvex;
using namespace torvex::test;
using windows::MessagesModel;

namespace {

// The mistakes students make most: no blank after a label's comma, a name in the wrong case,
// and a combination that is no instruction.
const QByteArray kMistakes =
    "START,  CLA\n"
    "LOOP,TAD PROD\n"
    "        DCA Prod\n"
    "        CLA,RAL\n"
    "        HLT\n"
    "PROD,   0\n";

struct Messages : ScriptedPanel {
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void Write(const char* name, const QByteArray& bytes) const { WriteFile(Path(name), bytes); }
    void OpenSource(const char* name, const QByteArray& bytes) {
        Write(name, bytes);
        Open(Path(name));
    }
    windows::MessagesWindow* Window() const { return panel.MessagesWindow(); }
    // Every row as its cells show them, joined by " | "; a whole row is its one text.
    QStringList Rows() const {
        QStringList rows;
        const MessagesModel& model = Window()->Model();
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < MessagesModel::kColumnCount; ++column)
                cells << model.index(row, column).data().toString();
            rows << (model.WholeRow(row) ? cells.first() : cells.join(QStringLiteral(" | ")));
        }
        return rows;
    }
    QString Note() const {
        return panel.MemoryWindow()->findChild<windows::TextLine*>(QStringLiteral("Note"))->Text();
    }
    QTemporaryDir dir;
};

}  // namespace

class MessagesWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Warnings are listed with file, line, word and source line, and counted in the summary;
    // they raise no box, and the window shows them without being asked. A clean file adds its
    // summary alone.
    void warningsAreListedWithFileAndLine() {
        Messages s;
        QVERIFY(s.Window() == nullptr);
        s.OpenSource("mistakes.asm", kMistakes);
        QCOMPARE(s.dialogs->shown, QStringList{QStringLiteral("open Open *.ASM File")});
        QVERIFY(s.Window() != nullptr && s.Window()->isVisible() && !s.Window()->isModal());
        QCOMPARE(s.Window()->windowTitle(), QStringLiteral("Torvex Messages"));
        const QStringList expected = {
            "mistakes.asm:2 | 001 | warning | text after the statement is ignored: PROD | "
            "LOOP,TAD PROD",
            "mistakes.asm:2 | 001 | warning | LOOP,TAD is never defined: the word at 001 keeps "
            "its bare code 000 | LOOP,TAD PROD",
            "mistakes.asm:3 | 002 | warning | Prod is never defined: the word at 002 keeps its "
            "bare code 140 |         DCA Prod",
            "mistakes.asm:4 | 003 | warning | CLA,RAL is never defined: the word at 003 keeps its "
            "bare code 000 |         CLA,RAL",
            "mistakes.asm: 6 words at 000-005, no complaints, 4 warnings",
        };
        QCOMPARE(s.Rows(), expected);

        s.Item("Mem_ResetAssembler")->trigger();
        s.OpenSource("clean.asm", "        CLA\n        HLT\n");
        QCOMPARE(s.Rows().mid(expected.size()),
                 QStringList{QStringLiteral("clean.asm: 2 words at 000-001, no complaints, "
                                            "no warnings")});
    }

    // Complaints are listed as well, with the word they concern (the waiting word of a
    // reference completed on another page), and the "File errors" box is as it always was.
    void complaintsAreListedBesideTheirBox() {
        Messages s;
        QByteArray source = "        JMP 20\n        TAD LATER\n";
        for (int i = 0; i < 30; ++i)
            source += "0\n";
        source += "LATER,  1\n";
        s.OpenSource("far.asm", source);
        QCOMPARE(s.dialogs->shown.last(),
                 QStringLiteral("file errors         JMP 20\n>Operand not on current page (000)\n"
                                "LATER,  1\n>Operand at addr 001 not on current page (040)\n"));
        QCOMPARE(s.Rows(),
                 (QStringList{"far.asm:1 | 000 | complaint | Operand not on current page (000) | "
                              "        JMP 20",
                              "far.asm:33 | 001 | complaint | Operand at addr 001 not on current "
                              "page (040) | LATER,  1",
                              "far.asm: 33 words at 000-040, 2 complaints, no warnings"}));
    }

    // A second file goes on where the first stopped: its summary says where, and how to load
    // it at 000; with PC still at the first, a warning says how to run it from its start.
    void aLoadAwayFrom000SaysHowToLoadAt000() {
        Messages s;
        s.OpenSource("one.asm", "1\n2\n");
        s.OpenSource("two.asm", "3\n");
        s.Item("View_Messages")->trigger();
        QCOMPARE(s.Rows(), (QStringList{"one.asm: 2 words at 000-001, no complaints, no warnings",
                                        "two.asm:1 | 002 | warning | PC is 000: LOAD ADDR 002 to "
                                        "run from the start | 3",
                                        "two.asm: 1 word at 002, no complaints, 1 warning; to "
                                        "load at 000: Reload (F5), or Reset Assembler and Open"}));
        s.Item("Mem_Reload")->trigger();  // starts afresh, and so does the list
        QCOMPARE(s.Rows(), QStringList{"two.asm: 1 word at 000, no complaints, no warnings"});
        s.Window()->findChild<QAction*>(QStringLiteral("ClearMessages"))->trigger();
        QCOMPARE(s.Rows(), QStringList());
    }

    // An editor's byte-order mark is no part of the first line: its message shows the line as
    // the user wrote it, and the words are those of the file without the mark.
    void aByteOrderMarkIsNoPartOfTheFirstLine() {
        Messages s;
        s.OpenSource("marked.asm", "\xEF\xBB\xBF        CLA IAC\n        HLT\n");
        QCOMPARE(s.Rows(),
                 (QStringList{"marked.asm:1 | 000 | warning | text after the statement is "
                              "ignored: IAC |         CLA IAC",
                              "marked.asm: 2 words at 000-001, no complaints, 1 warning"}));
        QCOMPARE(int(s.panel.processor().memory[0]), 0350);
        QCOMPARE(int(s.panel.processor().memory[1]), 0361);
    }

    // Choosing a message, by mouse or by keyboard, shows its word in the memory window.
    void choosingAMessageSelectsItsWord() {
        Messages s;
        s.OpenSource("mistakes.asm", kMistakes);
        QTreeView& list = s.Window()->List();
        s.Window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.Window()));
        QVERIFY(s.panel.MemoryWindow() == nullptr);
        const QModelIndex prod = s.Window()->Model().index(2, MessagesModel::kText);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(prod).center());
        QVERIFY(s.panel.MemoryWindow() != nullptr);
        QTableView& table = s.panel.MemoryWindow()->Table();
        QCOMPARE(table.currentIndex().row(), 002);
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(table.currentIndex().row(), 003);
        QVERIFY(table.selectionModel()->isSelected(table.currentIndex()));
    }

    // The messages chosen copy as torvex-asm prints them, so that they can be pasted into a
    // question to a teacher.
    void chosenMessagesCopyAsTheToolPrintsThem() {
        Messages s;
        s.OpenSource("mistakes.asm", kMistakes);
        QTreeView& list = s.Window()->List();
        list.selectionModel()->select(s.Window()->Model().index(2, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
        list.selectionModel()->select(s.Window()->Model().index(4, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
        s.Window()->findChild<QAction*>(QStringLiteral("CopyMessages"))->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("mistakes.asm:3: warning: Prod is never defined: the word at 002 "
                                "keeps its bare code 140\n            DCA Prod\n"
                                "mistakes.asm: 6 words at 000-005, no complaints, 4 warnings\n"));
    }

    // One window, from View > Messages or Ctrl+Shift+M; it closes with the panel.
    void oneWindowThatClosesWithThePanel() {
        Messages s;
        s.panel.show();
        QAction* item = s.Item("View_Messages");
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
        item->trigger();
        QPointer<windows::MessagesWindow> window = s.Window();
        QVERIFY(window != nullptr && window->isVisible());
        item->trigger();
        QCOMPARE(s.Window(), window.data());
        s.panel.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window == nullptr);
    }

    // A Save says what it did where the user looks: in the list and under the memory table.
    void aSaveSaysWhatItKept() {
        Messages s;
        s.Item("View_Memory")->trigger();
        s.OpenSource("call.asm", "        CLA\n        HLT\n");
        s.Item("Mem_Save")->trigger();
        const QString kept =
            QStringLiteral("Saved the memory image over call.asm; the source is kept as call.asm~");
        QCOMPARE(s.Note(), kept);
        QVERIFY(QFile::exists(s.Path("call.asm~")));
        s.Item("Mem_Save")->trigger();  // over the image now: nothing to keep
        const QString over = QStringLiteral("Saved the memory image as call.asm");
        QCOMPARE(s.Note(), over);
        s.Item("View_Messages")->trigger();
        QCOMPARE(s.Rows().mid(1), (QStringList{kept, over}));
    }

    // A box for a file the user did not just choose names the file beside its text; the texts
    // stay as they are. The list names the file too.
    void boxesNameAFileNotJustChosen_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QByteArray>("source");  // empty: no such file
        QTest::addColumn<QString>("box");        // %1 the path
        const QString missing = QStringLiteral("warning No such file or directory");
        const QString named = QStringLiteral("warning [%1] No such file or directory");
        const QString errors =
            QStringLiteral("file errors         JMP 20\n>Operand not on current page (000)\n");
        const QString namedErrors =
            QStringLiteral("file errors [%1]         JMP 20\n>Operand not on current page (000)\n");
        const QByteArray far = "        JMP 20\n";
        QTest::newRow("chosen, missing") << "open" << QByteArray() << missing;
        QTest::newRow("named at start-up, missing") << "start" << QByteArray() << named;
        QTest::newRow("reloaded, gone") << "reload" << QByteArray() << named;
        QTest::newRow("chosen, complaints") << "open" << far << errors;
        QTest::newRow("named at start-up, complaints") << "start" << far << namedErrors;
        QTest::newRow("reloaded, complaints") << "reload" << far << namedErrors;
    }
    void boxesNameAFileNotJustChosen() {
        QFETCH(QString, how);
        QFETCH(QByteArray, source);
        QFETCH(QString, box);
        Messages s;
        const QString path = s.Path("prog.asm");
        if (how == QLatin1String("reload")) {
            s.OpenSource("prog.asm", "1\n");
            if (source.isEmpty())
                QVERIFY(QFile::remove(path));
            else
                s.Write("prog.asm", source);
            s.dialogs->shown.clear();
            s.Item("Mem_Reload")->trigger();
        } else {
            if (!source.isEmpty())
                s.Write("prog.asm", source);
            if (how == QLatin1String("open")) {
                s.Open(path);
                s.dialogs->shown.removeFirst();  // the file dialog
            } else {
                s.panel.OpenAtStart({path});
                QTRY_COMPARE(s.dialogs->shown.size(), 1);
            }
        }
        QCOMPARE(s.dialogs->shown,
                 QStringList{box.contains(QLatin1String("%1")) ? box.arg(path) : box});
        s.Item("View_Messages")->trigger();
        QVERIFY(s.Rows().last().startsWith(QStringLiteral("prog.asm")));
    }
};

QTEST_MAIN(MessagesWindowTest)
#include "MessagesWindowTest.moc"
