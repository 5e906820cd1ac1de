// Debugging from the panel: the Debug menu, stepping back and the history window. What a
// breakpoint or a step back does is the machine's; the panel only asks for it.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "panel/FrontPanel.h"
#include "windows/HistoryWindow.h"
#include "windows/MemoryWindow.h"

namespace torvex::panel {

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
    QAction* clear = debug->addAction(QStringLiteral("&Clear Breakpoints"), this,
                                      &FrontPanel::Debug_ClearBreakpoints_Click);
    clear->setObjectName(QStringLiteral("Debug_ClearBreakpoints"));
    // Stepping back works while the machine stands stopped; the items say so when shown.
    connect(debug, &QMenu::aboutToShow, this, [this, back, instruction, clear] {
        const bool stopped = console_.processor().CanStepBack();
        back->setEnabled(stopped);
        instruction->setEnabled(stopped);
        clear->setEnabled(!console_.processor().breakpoints.Empty());
    });
}

void FrontPanel::StepBack(bool instruction) {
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

windows::HistoryWindow* FrontPanel::HistoryWindow() const {
    return historyView_.data();
}

void FrontPanel::View_History_Click() {
    if (historyView_ == nullptr) {
        historyView_ = new windows::HistoryWindow(console_.processor());
        historyView_->setAttribute(Qt::WA_DeleteOnClose);
        PlaceBeside(*historyView_);
    }
    historyView_->show();
    historyView_->raise();
    historyView_->activateWindow();
}

}  // namespace torvex::panel
