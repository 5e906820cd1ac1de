// "Torvex Memory": every word of the memory in a table beside the panel, following the machine
// as it runs, with the word at PC kept in view, the words editable in place, and a line under
// the table with the location counter, the data switches and what the last major state did
// (or what the last Open did).
#pragma once

#include <QMainWindow>
#include <cstdint>

#include "assembler/Assembler.h"
#include "processor/Processor.h"
#include "processor/StatusNote.h"
#include "windows/FramePacer.h"

class QMenu;
class QTableView;

namespace torvex::windows {

class MemoryModel;
class TextLine;

class MemoryWindow final : public QMainWindow {
    Q_OBJECT

public:
    MemoryWindow(Processor& processor, const Assembler& assembler, QWidget* parent = nullptr);
    ~MemoryWindow() override;

    // The panel tells of its data switches, which the machine does not hold.
    void ShowDataSwitches(int value);
    // What an Open or a Save did, shown until the machine performs its next major state;
    // stepNumber is the number of the last state performed before it.
    void ShowLoadSummary(const QString& summary, std::uint64_t stepNumber);

    // F9 and the row's context menu: a breakpoint at address set or removed, and Run to Here.
    void ToggleBreakpoint(int address);
    void RunToHere(int address);
    // The context menu of the row at address: Set or Remove Breakpoint, Run to Here, Clear
    // Breakpoints. The caller owns it.
    QMenu* RowMenu(int address);
    // Forgets the summary of the last Open: the Open has been stepped back over.
    void ClearLoadSummary();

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
    void ShowNote();
    void ShowSeed();
    void KeepPcInView();

    Processor& processor_;
    const Assembler& assembler_;
    MemoryModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QAction* followPc_ = nullptr;
    QAction* clearBreakpoints_ = nullptr;
    TextLine* note_ = nullptr;
    TextLine* seed_ = nullptr;
    TextLine* locationCounter_ = nullptr;
    TextLine* dataSwitches_ = nullptr;
    FramePacer pacer_;
    StatusNote statusNote_;
};

}  // namespace torvex::windows
