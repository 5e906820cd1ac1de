// The pictures in docs/: the panel as it first shows, the panel beside its memory window with
// a small program loaded, and the panel with its memory and messages windows after a
// student's program with three common mistakes was opened and the message about DCA Prod
// chosen, and the panel beside its Source window with a program written there, assembled and
// stepped. Run it under an X server of 1366 x 768 (scripts/take-screenshots.sh); the power-on
// memory comes from a fixed seed, so that the pictures differ only where the program does.
//
//   screenshots DIR    writes DIR/panel.png, DIR/memory-window.png, DIR/messages.png and
//                      DIR/source-window.png
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <cstdio>

#include "Programs.h"
#include "panel/FrontPanel.h"
#include "windows/MemoryWindow.h"
#include "windows/MessagesModel.h"
#include "windows/MessagesWindow.h"
#include "windows/SourceWindow.h"

namespace {

const char kProgram[] =
    "/ PROD <- A x B, by adding A to PROD B times\n"
    "START,  CLA\n"
    "        DCA PROD\n"
    "LOOP,TAD PROD\n"
    "        TAD A\n"
    "        DCA Prod\n"
    "        ISZ B\n"
    "        JMP LOOP\n"
    "        CLA,RAL\n"
    "        HLT\n"
    "A,      6\n"
    "B,      371\n"
    "PROD,   0\n";

// Written in the Source window: one slip, a mnemonic mistyped.
const char kSourceProgram[] =
    "/ Add A and B into SUM\n"
    "START,  CLA\n"
    "        TAD A\n"
    "        TAD B\n"
    "        TDA SUM\n"
    "        HLT\n"
    "A,      2\n"
    "B,      3\n"
    "SUM,    0\n"
    "        HLT\n";

void Settle() {
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(25);
    }
}

bool Write(const QString& path, const char* text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) >= 0;
}

// What the screen shows of the windows given, frames and all.
QImage Screen(const QList<QWidget*>& windows) {
    QRect all;
    for (const QWidget* window : windows)
        all = all.united(window->frameGeometry());
    return windows.first()
        ->screen()
        ->grabWindow(0, all.x(), all.y(), all.width(), all.height())
        .toImage();
}

bool Save(const QImage& picture, const QString& path) {
    if (picture.save(path))
        return true;
    std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshots DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    torvex::panel::FrontPanel panel(nullptr, nullptr, torvex::MemoryFill{false, 20261225});
    panel.show();
    if (!QTest::qWaitForWindowExposed(&panel))
        return 1;
    Settle();
    if (!Save(panel.grab().toImage(), out.filePath(QStringLiteral("panel.png"))))
        return 1;

    // The memory window beside the panel, with a clean program loaded.
    QTemporaryDir dir;
    const QString sum = dir.filePath(QStringLiteral("sum.asm"));
    const QString source = dir.filePath(QStringLiteral("prod.asm"));
    if (!Write(sum, torvex::test::kSumSource) || !Write(source, kProgram))
        return 1;
    panel.files().OpenFile(sum);
    panel.findChild<QAction*>(QStringLiteral("View_Memory"))->trigger();
    if (panel.MemoryWindow() == nullptr || !QTest::qWaitForWindowExposed(panel.MemoryWindow()))
        return 1;
    Settle();
    if (!Save(Screen({&panel, panel.MemoryWindow()}),
              out.filePath(QStringLiteral("memory-window.png"))))
        return 1;
    panel.MemoryWindow()->close();
    Settle();

    // The student's program, from 000 again: warnings only, so no box; the messages window
    // opens, and choosing a message opens the memory window on its word.
    panel.Mem_ResetAssembler_Click();
    panel.files().OpenFile(source);
    torvex::windows::MessagesWindow* messages = panel.MessagesWindow();
    if (messages == nullptr || !QTest::qWaitForWindowExposed(messages))
        return 1;
    Settle();
    QTreeView& list = messages->List();
    const QModelIndex chosen = messages->Model().index(3, torvex::windows::MessagesModel::kText);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(chosen).center());
    if (panel.MemoryWindow() == nullptr || !QTest::qWaitForWindowExposed(panel.MemoryWindow()))
        return 1;
    Settle();
    if (!Save(Screen({&panel, panel.MemoryWindow(), messages}),
              out.filePath(QStringLiteral("messages.png"))))
        return 1;
    messages->close();
    panel.MemoryWindow()->close();
    Settle();

    // The Source window: the program written in place, assembled with its warning marked, a
    // breakpoint on its HLT, stopped after two instructions with the next line highlighted.
    panel.findChild<QAction*>(QStringLiteral("File_NewSource"))->trigger();
    torvex::windows::SourceWindow* editor = panel.SourceWindow();
    if (editor == nullptr || !QTest::qWaitForWindowExposed(editor))
        return 1;
    editor->Editor().setText(QString::fromLatin1(kSourceProgram));
    editor->Assemble();
    if (panel.MessagesWindow() != nullptr)
        panel.MessagesWindow()->close();
    editor->ToggleBreakpointAt(9);
    torvex::Processor& p = panel.processor();
    p.LoadAddress(0);
    for (int i = 0; i < 2; ++i) {
        p.FetchCycle();
        p.ExecuteCycle();
    }
    editor->Editor().setCursorPosition(4, 0);
    Settle();
    return Save(Screen({&panel, editor}), out.filePath(QStringLiteral("source-window.png"))) ? 0
                                                                                             : 1;
}
