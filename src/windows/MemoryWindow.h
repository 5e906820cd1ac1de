// "Torvex Memory": every word of the memory in a table beside the panel, following the machine
// as it runs, with the word at PC kept in view, the words editable in place, and a line under
// the table with the location counter, the data switches and what the last major state did
// (or what the last Open did).
#pragma once

#include <QMainWindow>
#include <cstdint>

#include "assembler/Assembler.h"
#include "console/Console.h"
#include "console/MemoryTable.h"
#include "processor/Processor.h"
#include "windows/FramePacer.h"

class QMenu;
class QTableView;

namespace torvex::windows {

class MemoryModel;
class TextLine;

class MemoryWindow final : public QMainWindow {
    Q_OBJECT

public:
    // The console's memory, machine and assembler; the note is the console's memory table's.
    explicit MemoryWindow(console::Console& console, QWidget* parent = nullptr);
    ~MemoryWindow() override;

    // The panel tells of its data switches, which the machine does not hold.
    void ShowDataSwitches(int value);
    // Shows the note as the console has it now: after an Open or a Save, whose summary it
    // shows until the machine performs its next major state, or a step back over one.
    void ShowNote();

    // F9 and the row's context menu: a breakpoint at address set or removed, and Run to Here.
    void ToggleBreakpoint(int address);
    void RunToHere(int address);
    // The context menu of the row at address: Set or Remove Breakpoint, Run to Here, Clear
    // Breakpoints. The caller owns it.
    QMenu* RowMenu(int address);

    // Selects the word at address and brings it into view: the word a message concerns.
    void SelectWord(int address);

    MemoryModel& Model() const { return *model_; }
    QTableView& Table() const { return *table_; }
    QAction& FollowPc() const { return *followPc_; }
    QAction& ClearBreakpoints() const { return *clearBreakpoints_; }
    const FramePacer& Pacer() const { return pacer_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Flush();
    void ShowSeed();
    void KeepPcInView();

    Processor& processor_;
    const Assembler& assembler_;
    const console::MemoryTable& texts_;
    MemoryModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QAction* followPc_ = nullptr;
    QAction* clearBreakpoints_ = nullptr;
    TextLine* note_ = nullptr;
    TextLine* seed_ = nullptr;
    TextLine* locationCounter_ = nullptr;
    TextLine* dataSwitches_ = nullptr;
    FramePacer pacer_;
};

}  // namespace torvex::windows
