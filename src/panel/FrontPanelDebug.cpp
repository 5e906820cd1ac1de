// Debugging from the panel: the Debug menu, stepping back, the history window and the Checks
// window. What a
// breakpoint or a step back does is the machine's; the panel only asks for it.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <optional>

#include "console/PanelTexts.h"
#include "grading/Check.h"
#include "panel/Dialogs.h"
#include "panel/FrontPanel.h"
#include "windows/ChecksWindow.h"
#include "windows/CoreText.h"
#include "windows/HistoryWindow.h"
#include "windows/MemoryWindow.h"
#include "windows/SourceWindow.h"

namespace torvex::panel {

// Called from BuildMenus between View and Help, which fixes the menu's place in the bar. The three
// actions whose state changes are kept as pointers, so that the handler at the end can set them
// each time the menu opens.
void FrontPanel::BuildDebugMenu() {
    QMenu* debug = menuBar()->addMenu(QStringLiteral("&Debug"));
    debug->setObjectName(QStringLiteral("Debug"));
    debug->menuAction()->setObjectName(QStringLiteral("Debug"));
    // The keys are the panel's own, so they show without being menu shortcuts.
    QAction* back =
        debug->addAction(QStringLiteral("Step &Back\tB"), this, &FrontPanel::Debug_StepBack_Click);
    back->setObjectName(QStringLiteral("Debug_StepBack"));
    QAction* instruction = debug->addAction(QStringLiteral("Step Back &Instruction\tShift+B"), this,
                                            &FrontPanel::Debug_StepBackInstruction_Click);
    instruction->setObjectName(QStringLiteral("Debug_StepBackInstruction"));
    debug->addSeparator();
    QAction* check = debug->addAction(QStringLiteral("Check Against &Cases\u2026"), this,
                                      &FrontPanel::Debug_Check_Click);
    check->setObjectName(QStringLiteral("Debug_Check"));
    // A real shortcut, unlike the two above: a key held with Ctrl belongs to the menus, so it does
    // not compete with the panel's letters.
    check->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    debug->addSeparator();
    QAction* clear = debug->addAction(QStringLiteral("&Clear Breakpoints"), this,
                                      &FrontPanel::Debug_ClearBreakpoints_Click);
    clear->setObjectName(QStringLiteral("Debug_ClearBreakpoints"));
    // Stepping back works while the machine stands stopped; the items say so when shown.
    connect(debug, &QMenu::aboutToShow, this, [this, back, instruction, clear] {
        const bool stopped = console_.processor().CanStepBack();
        back->setEnabled(stopped);
        instruction->setEnabled(stopped);
        // Clear Breakpoints does not depend on the machine being stopped, but on there being a
        // breakpoint to clear.
        clear->setEnabled(!console_.processor().breakpoints.Empty());
    });
}

void FrontPanel::StepBack(bool instruction) {
    // The step must stand first in the condition: it has to happen whether or not a memory window
    // is open. The window's note is refreshed only after a step that took place.
    if (console_.StepBack(instruction) && memory_ != nullptr)
        memory_->ShowNote();
}

void FrontPanel::Debug_StepBack_Click() {
    StepBack(false);
}

void FrontPanel::Debug_StepBackInstruction_Click() {
    StepBack(true);
}

void FrontPanel::Debug_ClearBreakpoints_Click() {
    console_.processor().breakpoints.ClearAll();
}

windows::ChecksWindow* FrontPanel::ChecksWindow() const {
    // The window deletes itself when closed and the QPointer then turns null, so null here means
    // closed or never opened.
    return checksView_.data();
}

void FrontPanel::Debug_Check_Click() {
    QString cases;
    // The Source window's file (an example opened there among them), else the last file read.
    const QString shown = source_ != nullptr ? source_->Path() : QString();
    // A Source window without a path counts like no Source window: the last file read is taken
    // instead. If that is empty too, the search is skipped and the dialog below asks.
    if (const QString read = shown.isEmpty() ? files_.LastRead() : shown; !read.isEmpty()) {
        // CaseFileBeside works on plain byte strings, so the name goes through the file system's
        // encoding and back; names outside ASCII survive the trip that way.
        const QString beside = QFile::decodeName(
            grading::CaseFileBeside(QFile::encodeName(read).toStdString()).c_str());
        // A directory of that name does not count; cases then stays empty and the user is asked.
        if (QFileInfo(beside).isFile())
            cases = beside;
    }
    if (cases.isEmpty()) {
        const std::optional<QString> chosen =
            dialogs_->ShowOpen(windows::CoreText(console::kCheckTitle));
        // A cancelled dialog leaves everything as it was: no window is made and an open one keeps
        // its cases.
        if (!chosen || chosen->isEmpty())
            return;
        cases = *chosen;
    }
    if (checksView_ == nullptr) {
        checksView_ = new windows::ChecksWindow(console_);
        checksView_->setAttribute(Qt::WA_DeleteOnClose);
        connect(checksView_, &windows::ChecksWindow::WordChosen, this, [this](int address) {
            // This must come first: memory_ is null until the window has been made, and again
            // after it was closed.
            ShowMemoryWindow();
            memory_->SelectWord(address);
        });
        // Placed only when new, so a window the user has moved stays put at the next check.
        PlaceBeside(*checksView_);
    }
    checksView_->show();
    // Outside the block above, so a window that is already open takes the new file too.
    checksView_->SetCaseFile(cases);
    checksView_->raise();
    checksView_->activateWindow();
}

windows::HistoryWindow* FrontPanel::HistoryWindow() const {
    return historyView_.data();
}

void FrontPanel::View_History_Click() {
    if (historyView_ == nullptr) {
        historyView_ = new windows::HistoryWindow(console_.processor());
        historyView_->setAttribute(Qt::WA_DeleteOnClose);
        // As with the Checks window, a closed history window is made and placed afresh, while an
        // open one is just brought forward.
        PlaceBeside(*historyView_);
    }
    historyView_->show();
    historyView_->raise();
    historyView_->activateWindow();
}

}  // namespace torvex::panel
