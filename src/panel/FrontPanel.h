// The main window: the Torvex front panel. It owns the machine, lays out its lamps and
// switches, carries the menus and turns the command switches into the machine's actions.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

#include "assembler/Assembler.h"
#include "panel/Dialogs.h"
#include "panel/FileCommands.h"
#include "panel/PanelLayout.h"
#include "panel/RunTimer.h"
#include "processor/Processor.h"

namespace torvex::windows {
class frmAbout;
}

namespace torvex::panel {

class LampSurface;
class ToggleSwitch;

class FrontPanel : public QMainWindow {
    Q_OBJECT

public:
    // The file commands show their dialogs through dialogs; none means Qt's own.
    explicit FrontPanel(QWidget* parent = nullptr, std::unique_ptr<Dialogs> dialogs = nullptr);
    ~FrontPanel() override;

    Processor& processor() { return processor_; }
    Assembler& assembler() { return assembler_; }
    FileCommands& files() { return files_; }
    RunTimer& Timer2() { return timer2_; }

    // The client area below the menu bar, and the panel's controls by their names.
    QWidget& Face() const { return *face_; }
    LampSurface& Lamps() const { return *lamps_; }
    ToggleSwitch& Switch1(int i) const { return *switch1_.at(static_cast<std::size_t>(i)); }
    ToggleSwitch& LoadAddr() const { return Command(layout::kLoadAddr); }
    ToggleSwitch& Deposit() const { return Command(layout::kDeposit); }
    ToggleSwitch& Examine() const { return Command(layout::kExamine); }
    ToggleSwitch& Run() const { return Command(layout::kRun); }
    ToggleSwitch& Halt() const { return Command(layout::kHalt); }
    ToggleSwitch& SingleCont() const { return Command(layout::kSingleCont); }
    ToggleSwitch& Fast() const { return Command(layout::kFast); }

    // The About window while it is open, else null.
    windows::frmAbout* AboutWindow() const;

    // One tick of the run clock: one major state, its lamp changes shown together at its end.
    void Timer2_Timer();

public slots:
    void Mem_Read_Click();
    void Mem_Save_Click();
    void Mem_SaveAs_Click();
    void About_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    ToggleSwitch& Command(layout::CommandSwitch which) const {
        return *commands_.at(static_cast<std::size_t>(which));
    }
    void BuildControls();
    void BuildMenus();
    void Form_Load();

    int ReadSwitchRegister() const;
    void LoadSw_NotifyUp();
    void DepositSw_NotifyDown();
    void ExamineSw_NotifyDown();
    void RunSw_NotifyDown();

    Processor processor_;
    // The assembler's tables and counter live as long as the window: each file continues
    // where the last one stopped.
    Assembler assembler_{processor_.memory};
    std::unique_ptr<Dialogs> dialogs_;
    FileCommands files_;
    RunTimer timer2_;
    QWidget* face_ = nullptr;
    LampSurface* lamps_ = nullptr;
    std::array<ToggleSwitch*, 8> switch1_{};
    std::array<ToggleSwitch*, layout::kCommandSwitches.size()> commands_{};

    // The switches whose notifications the window takes, bound when it loads.
    ToggleSwitch* LoadSw = nullptr;
    ToggleSwitch* DepositSw = nullptr;
    ToggleSwitch* ExamineSw = nullptr;
    ToggleSwitch* RunSw = nullptr;
    ToggleSwitch* StopSw = nullptr;
    ToggleSwitch* FastSw = nullptr;

    QPointer<windows::frmAbout> about_;
    bool placed_ = false;
};

}  // namespace torvex::panel
