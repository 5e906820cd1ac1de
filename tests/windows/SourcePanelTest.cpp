// The Source window from the panel's menus: File > New Source, View > Source showing the last
// Open's file with its markers, File > Examples, Assemble without the "File errors" box, a
// Messages row moving the source to its line, breakpoints in the memory window's set, and the
// question before quitting with unsaved edits.
#include <Qsci/qsciscintilla.h>

#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "ScriptedPanel.h"
#include "windows/MessagesWindow.h"
#include "windows/SourceWindow.h"

using namespace torvex;
using namespace torvex::test;
using windows::SourceDialogs;
using windows::SourceWindow;

namespace {

struct Answers final : SourceDialogs {
    std::optional<QString> SaveName(const QString&) override { return std::nullopt; }
    SaveAnswer AskSave(const QString& name) override {
        asked << QStringLiteral("Save changes to %1?").arg(name);
        return answer;
    }
    ChangedAnswer AskChanged(const QString&) override { return ChangedAnswer::kKeepMine; }
    void Warning(const QString& text) override { asked << text; }
    QStringList asked;
    SaveAnswer answer = SaveAnswer::kCancel;
};

struct Panel : ScriptedPanel {
    Panel() { panel.processor().PC.SetValue(0); }
    SourceWindow& Source() {
        SourceWindow* window = panel.SourceWindow();
        if (answers == nullptr && window != nullptr) {
            auto owned = std::make_unique<Answers>();
            answers = owned.get();
            window->SetDialogs(std::move(owned));
        }
        return *window;
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    Answers* answers = nullptr;
    QTemporaryDir dir;
};

}  // namespace

class SourcePanelTest : public QObject {
    Q_OBJECT

private slots:
    // File > New Source gives an empty untitled source; Assemble loads it with no box.
    void newSourceAssemblesWithoutABox() {
        Panel p;
        p.Item("File_NewSource")->trigger();
        SourceWindow& source = p.Source();
        QVERIFY(source.isVisible());
        QCOMPARE(source.windowTitle(), QStringLiteral("Torvex Source - untitled[*]"));
        QCOMPARE(p.Item("File_NewSource")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(p.Item("View_Source")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
        QByteArray program = "        JMP FAR\n";
        for (int i = 1; i < 020; ++i)
            program += "        0\n";
        program += "FAR,    HLT\n";
        source.Editor().setText(QString::fromLatin1(program));
        source.AssembleAction().trigger();
        QCOMPARE(p.dialogs->shown, QStringList());  // the markers show the complaint
        QCOMPARE(source.MarkedLines(source::MarkerKind::kComplaint), std::vector<int>{16});
        QCOMPARE(int(p.panel.processor().memory[020]), 0361);
        // The Messages window came with the complaint; its row moves the source to its line.
        windows::MessagesWindow* messages = p.panel.MessagesWindow();
        QVERIFY(messages != nullptr);
        QTreeView& list = messages->List();
        source.Editor().setCursorPosition(0, 0);
        const QModelIndex row = list.model()->index(0, 0);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(row).center());
        int line = 0, index = 0;
        source.Editor().getCursorPosition(&line, &index);
        QCOMPARE(line, 16);
    }

    // View > Source: the file the last Open read, its markers its own; Open keeps its box.
    void viewSourceShowsTheLastOpensFile() {
        Panel p;
        WriteFile(p.Path("prog.asm"), "        CLA\n        TDA X\n        HLT\n");
        p.Open(p.Path("prog.asm"));
        p.Item("View_Source")->trigger();
        SourceWindow& source = p.Source();
        QCOMPARE(source.Path(), p.Path("prog.asm"));
        QCOMPARE(source.Editor().text(),
                 QStringLiteral("        CLA\n        TDA X\n        HLT\n"));
        QCOMPARE(source.MarkedLines(source::MarkerKind::kWarning), std::vector<int>{1});
        QVERIFY(source.MarkerText(1).contains(
            QStringLiteral("TDA is never defined; did you mean TAD?")));
        // Breakpoints by line are the memory window's.
        source.ToggleBreakpointAt(2);
        QVERIFY(p.panel.processor().breakpoints.Has(002));
        // Another file opened: the markers are no longer this source's.
        WriteFile(p.Path("other.asm"), "TDA\n");
        p.Item("Mem_ResetAssembler")->trigger();
        p.Open(p.Path("other.asm"));
        QCOMPARE(source.MarkedLines(source::MarkerKind::kWarning), std::vector<int>{});
        QCOMPARE(source.RunLine(), -1);
    }

    // File > Examples lists the example programs and opens the one chosen.
    void examplesOpenInTheSourceWindow() {
        Panel p;
        auto* examples = p.panel.findChild<QMenu*>(QStringLiteral("File_Examples"));
        QVERIFY(examples != nullptr && examples->isEnabled());
        QAction* add = p.Item("Example_add.asm");
        QVERIFY(add != nullptr);
        add->trigger();
        QCOMPARE(p.Source().FileName(), QStringLiteral("add.asm"));
        QVERIFY(!p.Source().Editor().text().isEmpty());
    }

    // Quitting with unsaved edits asks; Cancel keeps the panel open.
    void quittingWithEditsAsks() {
        Panel p;
        p.panel.show();
        p.Item("File_NewSource")->trigger();
        SourceWindow& source = p.Source();
        source.Editor().setText(QStringLiteral("CLA\n"));
        p.answers->answer = SourceDialogs::SaveAnswer::kCancel;
        QVERIFY(!p.panel.close());
        QVERIFY(p.panel.isVisible());
        QCOMPARE(p.answers->asked, QStringList{QStringLiteral("Save changes to untitled?")});
        source.hide();  // hidden, its edits still count
        source.Editor().setText(QStringLiteral("HLT\n"));
        QVERIFY(!p.panel.close());
        p.answers->answer = SourceDialogs::SaveAnswer::kDiscard;
        QVERIFY(p.panel.close());
    }
};

QTEST_MAIN(SourcePanelTest)
#include "SourcePanelTest.moc"
