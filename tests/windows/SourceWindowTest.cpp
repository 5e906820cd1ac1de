// The source window through the real QScintilla on a console: the core's colours, Assemble
// with its markers and no box, the line being run as the machine steps (and nothing while
// hidden), breakpoints by line shared with the memory window, and saving that loses no work.
#include <Qsci/qsciscintilla.h>

#include <sys/stat.h>
#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolTip>
#include <deque>

#include "console/Console.h"
#include "windows/SourceLexer.h"
#include "windows/SourceWindow.h"

using namespace torvex;
using windows::SourceDialogs;
using windows::SourceLexer;
using windows::SourceWindow;

namespace {

// Answers the window's questions from a script, and records what was asked.
struct FakeDialogs final : SourceDialogs {
    std::optional<QString> SaveName(const QString& proposed) override {
        asked << QStringLiteral("save name ") + proposed;
        return saveName;
    }
    SaveAnswer AskSave(const QString& name) override {
        asked << QStringLiteral("Save changes to %1?").arg(name);
        return saveAnswer;
    }
    ChangedAnswer AskChanged(const QString& name) override {
        asked << QStringLiteral("changed ") + name;
        return changedAnswer;
    }
    void Warning(const QString& text) override { asked << QStringLiteral("warning ") + text; }

    QStringList asked;
    std::optional<QString> saveName;
    SaveAnswer saveAnswer = SaveAnswer::kCancel;
    ChangedAnswer changedAnswer = ChangedAnswer::kKeepMine;
};

// With Program() below: a page error reported at FAR's definition (line 17) about JMP FAR's
// word (line 2), one at its own line (18), and a value too large (line 4).
const char* const kProgram =
    "/ page errors\n"    // 1
    "        JMP FAR\n"  // 2: 000
    "        CLA\n"      // 3: 001
    "        400\n"      // 4: 002
    "MSG,    'AB'\n"     // 5: 003-004
    "        0\n";       // 6: 005

struct Fixture {
    Fixture() {
        auto fake = std::make_unique<FakeDialogs>();
        dialogs = fake.get();
        window = std::make_unique<SourceWindow>(console, std::move(fake));
        console.processor().memory = {};
        console.processor().PC.SetValue(0);
    }
    QsciScintilla& Editor() const { return window->Editor(); }
    void Type(const QString& text) const { Editor().setText(text); }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void Write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    int Style(int line, int index) const {
        Editor().SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
        const long at = Editor().SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE,
                                               static_cast<unsigned long>(line)) +
                        index;
        return static_cast<int>(Editor().SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT,
                                                       static_cast<unsigned long>(at)));
    }
    static std::vector<int> Lines(std::initializer_list<int> lines) { return lines; }

    console::Console console;
    FakeDialogs* dialogs = nullptr;
    std::unique_ptr<SourceWindow> window;
    QTemporaryDir dir;
};

// Filled up to 017, then two lines on the next page.
std::string Program() {
    std::string program = kProgram;
    for (int i = 6; i < 020; ++i)
        program += "        0\n";    // 7-16: 006-017
    program += "FAR,    HLT\n";      // 17: 020, completes JMP FAR at 000: another page
    program += "        JMP MSG\n";  // 18: 021, MSG at 003: another page
    return program;
}

}  // namespace

class SourceWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The title names the file, or "untitled", with a mark while there are unsaved edits.
    void theTitleNamesTheFileAndMarksEdits() {
        Fixture f;
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Torvex Source - untitled[*]"));
        QVERIFY(!f.window->isWindowModified());
        f.Editor().insert(QStringLiteral("CLA\n"));
        QVERIFY(f.window->isWindowModified());
        f.Editor().undo();
        QVERIFY(!f.window->isWindowModified());
        f.Write(f.Path("sum.asm"), "CLA\r\nHLT\r\n");
        QVERIFY(f.window->OpenSource(f.Path("sum.asm")));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Torvex Source - sum.asm[*]"));
        QCOMPARE(f.Editor().text(), QStringLiteral("CLA\nHLT\n"));  // the assembler's lines
        QCOMPARE(f.Editor().accessibleName(), QStringLiteral("Source"));
    }

    // Each token takes the colour of the part the assembler gives it.
    void theColoursAreTheAssemblersTokens() {
        Fixture f;
        f.Type(QStringLiteral("LOOP,   TAD I PTR / go\n        CLA IAC\n        'AB'\n        12"));
        QCOMPARE(f.Style(0, 0), int(SourceLexer::kLabel));
        QCOMPARE(f.Style(0, 8), int(SourceLexer::kMnemonic));
        QCOMPARE(f.Style(0, 12), int(SourceLexer::kIndirect));
        QCOMPARE(f.Style(0, 14), int(SourceLexer::kName));
        QCOMPARE(f.Style(0, 18), int(SourceLexer::kComment));
        QCOMPARE(f.Style(1, 12), int(SourceLexer::kIgnored));  // IAC: one statement a line
        QCOMPARE(f.Style(2, 8), int(SourceLexer::kText));
        QCOMPARE(f.Style(3, 9), int(SourceLexer::kNumber));
        QCOMPARE(f.Style(3, 2), int(SourceLexer::kDefault));  // blanks
    }

    // Dark ground and light ink when the desktop's colours are dark.
    void theColoursFollowTheDesktop() {
        Fixture f;
        QVERIFY(!f.window->Lexer().Dark());
        QPalette dark = f.window->palette();
        dark.setColor(QPalette::Base, QColor(0x202020));
        dark.setColor(QPalette::Window, QColor(0x303030));
        f.window->setPalette(dark);
        QVERIFY(f.window->Lexer().Dark());
        QVERIFY(f.window->Lexer().paper(SourceLexer::kDefault).lightness() < 128);
        QVERIFY(f.window->Lexer().color(SourceLexer::kComment).lightness() > 128);
    }

    // Assemble loads the text as Reload loads a file and marks every complaint and warning,
    // a page error also where the label was used; no "File errors" box comes.
    void assembleMarksTheMessagesAtTheirLines() {
        Fixture f;
        f.Type(QString::fromStdString(Program()));
        f.console.processor().memory.Store(0, 0123);
        QSignalSpy assembled(f.window.get(), &SourceWindow::Assembled);
        const console::Load load = f.window->Assemble();
        QCOMPARE(assembled.count(), 1);
        QCOMPARE(load.complaints, 2u);
        QCOMPARE(f.dialogs->asked, QStringList());          // no box
        QCOMPARE(int(f.console.processor().memory[2]), 0);  // 400 stores 000
        QCOMPARE(f.window->MarkedLines(source::MarkerKind::kComplaint), f.Lines({16, 17}));
        QCOMPARE(f.window->MarkedLines(source::MarkerKind::kUsedHere), f.Lines({1}));
        QCOMPARE(f.window->MarkedLines(source::MarkerKind::kWarning), f.Lines({3}));
        QCOMPARE(f.window->MarkerText(1),
                 QStringLiteral("used here: the label is on another page"));
        QCOMPARE(f.window->MarkerText(3),
                 QStringLiteral("400 does not fit in a word: 000 is stored"));
        // Resting the mouse on a marked line shows its message.
        f.window->show();
        const long at = f.Editor().SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 3UL);
        emit f.Editor().SCN_DWELLSTART(static_cast<int>(at), 40, 10);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("400 does not fit in a word: 000 is stored"));
        QToolTip::hideText();
        // Markers move with the lines as they are edited.
        f.Editor().insertAt(QStringLiteral("/ a new first line\n"), 0, 0);
        QCOMPARE(f.window->MarkedLines(source::MarkerKind::kUsedHere), f.Lines({2}));
        // F8 and Shift+F8 go round them.
        f.Editor().setCursorPosition(0, 0);
        f.window->GoToMarker(false);
        int line = 0, index = 0;
        f.Editor().getCursorPosition(&line, &index);
        QCOMPARE(line, 2);
        f.window->GoToMarker(false);
        f.Editor().getCursorPosition(&line, &index);
        QCOMPARE(line, 4);
        f.window->GoToMarker(true);
        f.window->GoToMarker(true);
        f.Editor().getCursorPosition(&line, &index);
        QCOMPARE(line, 18);
        // A Messages row: the complaint's line.
        std::size_t complaint = 0;
        while (f.console.messages().At(complaint).kind != MessageKind::kComplaint)
            ++complaint;
        QVERIFY(f.window->ShowMessage(complaint));
        f.Editor().getCursorPosition(&line, &index);
        QCOMPARE(line, 17);
    }

    // F7 and the tool bar's button assemble; the window's Ctrl+S saves the source.
    void theKeysWorkInTheActiveWindow() {
        Fixture f;
        f.window->show();
        QApplication::setActiveWindow(f.window.get());
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.Type(QStringLiteral("CLA\nHLT\n"));
        QTest::keyClick(&f.Editor(), Qt::Key_F7);
        QCOMPARE(int(f.console.processor().memory[1]), 0361);
        f.dialogs->saveName = f.Path("keys");
        QTest::keyClick(&f.Editor(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f.Read(f.Path("keys.asm")), QByteArray("CLA\nHLT\n"));
        // No two commands share a key, which would leave both unworked.
        QStringList keys;
        for (const QAction* action : f.window->findChildren<QAction*>()) {
            for (const QKeySequence& key : action->shortcuts())
                keys << key.toString();
        }
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
        auto* tools = f.window->findChild<QToolBar*>(QStringLiteral("SourceTools"));
        QVERIFY(tools != nullptr && tools->actions().contains(&f.window->AssembleAction()));
    }

    // The line that stored the word at PC, and between fetch and execute the word being run;
    // a word no line stored shows none and says so. Hidden, the window follows nothing.
    void theLineBeingRunIsHighlighted() {
        Fixture f;
        f.window->show();
        f.Type(QStringLiteral("/ run\nCLA\nTAD I P\nHLT\nP, X\nX, 5\n"));
        f.window->Assemble();
        Processor& p = f.console.processor();
        p.LoadAddress(0);
        QTRY_COMPARE(f.window->RunLine(), 1);
        QCOMPARE(f.window->Status(), QStringLiteral("Line 2: word 000"));
        p.FetchCycle();
        p.ExecuteCycle();
        QTRY_COMPARE(f.window->RunLine(), 2);
        p.FetchCycle();  // TAD I P: its defer and execute still to come
        QTRY_COMPARE(f.window->RunLine(), 2);
        p.DeferCycle();
        p.ExecuteCycle();
        QTRY_COMPARE(f.window->RunLine(), 3);
        p.LoadAddress(0200);
        QTRY_COMPARE(f.window->RunLine(), -1);
        QCOMPARE(f.window->Status(),
                 QStringLiteral("No line of this source stored the word at 200"));
        f.window->hide();
        QVERIFY(!f.window->Following());
        p.LoadAddress(0);
        QTest::qWait(60);
        QCOMPARE(f.window->RunLine(), -1);  // nothing followed while hidden
        f.window->show();
        QTRY_COMPARE(f.window->RunLine(), 1);
    }

    // F9 or a click in the margin: a breakpoint on the line's first word, the memory window's
    // own set.
    void breakpointsGoOnALinesFirstWord() {
        Fixture f;
        f.window->show();
        f.Type(QStringLiteral("/ none\nCLA\nMSG, 'AB'\nHLT\n"));
        f.window->ToggleBreakpointAt(2);  // not assembled yet
        QVERIFY(f.console.processor().breakpoints.Empty());
        f.window->Assemble();
        f.window->ToggleBreakpointAt(0);  // a comment stores nothing
        QVERIFY(f.console.processor().breakpoints.Empty());
        QCOMPARE(f.window->Status(), QStringLiteral("Line 1 stored no word"));
        // A click in the symbol margin on line 3.
        QsciScintilla& e = f.Editor();
        const long at = e.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 2UL);
        const int y =
            static_cast<int>(e.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, at));
        QTest::mouseClick(e.viewport(), Qt::LeftButton, {},
                          QPoint(e.marginWidth(0) + 4, y + e.textHeight(2) / 2));
        QCOMPARE(f.console.processor().breakpoints.Addresses(), std::vector<int>{001});
        QCOMPARE(f.window->BreakpointLines(), f.Lines({2}));
        f.console.processor().breakpoints.Set(003, true);  // HLT's word, from the memory window
        QCOMPARE(f.window->BreakpointLines(), f.Lines({2, 3}));
        f.window->ToggleBreakpointAt(2);
        QCOMPARE(f.window->BreakpointLines(), f.Lines({3}));
    }

    // Save writes the text through the safe replace, keeping the file's line ends, mode and
    // no backup; an untitled source asks for a name, .asm added.
    void savingKeepsTheFilesFormAndMode() {
        Fixture f;
        const QString path = f.Path("prog.asm");
        f.Write(path,
                "\xEF\xBB\xBF"
                "CLA\r\nHLT\r\n");
        QVERIFY(chmod(QFile::encodeName(path).constData(), 0640) == 0);
        QVERIFY(f.window->OpenSource(path));
        f.Editor().insertAt(QStringLiteral("IAC\n"), 1, 0);
        QVERIFY(f.window->Save());
        QCOMPARE(f.Read(path), QByteArray("\xEF\xBB\xBF"
                                          "CLA\r\nIAC\r\nHLT\r\n"));
        struct stat saved {};
        QVERIFY(stat(QFile::encodeName(path).constData(), &saved) == 0);
        QCOMPARE(int(saved.st_mode & 0777), 0640);
        QVERIFY(!QFile::exists(path + QLatin1Char('~')));
        QVERIFY(!f.window->isWindowModified());
        QCOMPARE(f.dialogs->asked, QStringList());

        QVERIFY(f.window->NewSource());
        f.Type(QStringLiteral("HLT\n"));
        f.dialogs->saveName = std::nullopt;  // cancelled
        QVERIFY(!f.window->Save());
        f.dialogs->saveName = f.Path("new");
        QVERIFY(f.window->Save());
        QCOMPARE(f.dialogs->asked,
                 (QStringList{"save name untitled.asm", "save name untitled.asm"}));
        QCOMPARE(f.Read(f.Path("new.asm")), QByteArray("HLT\n"));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Torvex Source - new.asm[*]"));
        f.dialogs->saveName = f.Path("missing/dir/x.asm");
        QVERIFY(!f.window->SaveAs());
        QVERIFY(
            f.dialogs->asked.last().startsWith(QStringLiteral("warning x.asm was not saved: ")));
    }

    // Closing with unsaved edits asks; Cancel keeps the window and its text.
    void closingWithEditsAsks() {
        Fixture f;
        f.window->show();
        f.Type(QStringLiteral("CLA\n"));
        f.dialogs->saveAnswer = SourceDialogs::SaveAnswer::kCancel;
        QVERIFY(!f.window->close());
        QVERIFY(f.window->isVisible());
        QCOMPARE(f.dialogs->asked, QStringList{QStringLiteral("Save changes to untitled?")});
        QVERIFY(!f.window->NewSource());
        QCOMPARE(f.Editor().text(), QStringLiteral("CLA\n"));
        f.dialogs->saveAnswer = SourceDialogs::SaveAnswer::kSave;
        f.dialogs->saveName = f.Path("kept.asm");
        QVERIFY(f.window->close());
        QCOMPARE(f.Read(f.Path("kept.asm")), QByteArray("CLA\n"));
        f.window->show();
        f.Editor().insert(QStringLiteral("HLT\n"));
        f.dialogs->saveAnswer = SourceDialogs::SaveAnswer::kDiscard;
        QVERIFY(f.window->close());
        QCOMPARE(f.Read(f.Path("kept.asm")), QByteArray("CLA\n"));
    }

    // Changed by another program: read again when unedited; asked when edited here too.
    void aFileChangedOnDiskIsReadAgainOrAsked() {
        Fixture f;
        const QString path = f.Path("outside.asm");
        f.Write(path, "CLA\n");
        QVERIFY(f.window->OpenSource(path));
        f.Write(path, "HLT\n");
        QTRY_COMPARE(f.Editor().text(), QStringLiteral("HLT\n"));
        QVERIFY(!f.window->isWindowModified());
        f.Editor().insert(QStringLiteral("IAC\n"));
        f.dialogs->changedAnswer = SourceDialogs::ChangedAnswer::kKeepMine;
        f.Write(path, "RAL\n");
        QTRY_COMPARE(f.dialogs->asked, QStringList{QStringLiteral("changed outside.asm")});
        QCOMPARE(f.Editor().text(), QStringLiteral("IAC\nHLT\n"));
        f.dialogs->changedAnswer = SourceDialogs::ChangedAnswer::kReadAgain;
        f.Write(path, "RAR\n");
        QTRY_COMPARE(f.Editor().text(), QStringLiteral("RAR\n"));
        // The window's own save is no change from outside.
        f.Editor().insert(QStringLiteral("SMA\n"));
        QVERIFY(f.window->Save());
        QTest::qWait(100);
        QCOMPARE(f.dialogs->asked.size(), 2);
    }
};

QTEST_MAIN(SourceWindowTest)
#include "SourceWindowTest.moc"
