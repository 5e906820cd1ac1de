// The main window: the Torvex front panel. It is built on the console, which holds the machine,
// the assembler, the history, the messages, the file session and what the switches do; the
// window lays out the lamps and switches, forwards the mouse and the keys to the console,
// carries the menus and asks through dialogs.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

#include "assembler/Assembler.h"
#include "console/Console.h"
#include "layout/PanelLayout.h"
#include "messages/MessageList.h"
#include "panel/Dialogs.h"
#include "panel/FileCommands.h"
#include "panel/RunTimer.h"
#include "processor/Processor.h"

class QAction;
class QKeyEvent;
class QMenu;

namespace torvex::windows {
class ChecksWindow;
class frmAbout;
class HistoryWindow;
class MemoryWindow;
class MessagesWindow;
class SourceWindow;
}  // namespace torvex::windows

namespace torvex::panel {

class LampSurface;
class ToggleSwitch;

class FrontPanel : public QMainWindow, private MessageListObserver {
    Q_OBJECT

public:
    // The file commands show their dialogs through dialogs; none means Qt's own. The memory
    // is filled at power-on as fill says: from the clock, unless told otherwise.
    explicit FrontPanel(QWidget* parent = nullptr, std::unique_ptr<Dialogs> dialogs = nullptr,
                        const MemoryFill& fill = {});
    ~FrontPanel() override;

    // The panel the window shows, and its parts.
    console::Console& console() { return console_; }
    Processor& processor() { return console_.processor(); }
    Assembler& assembler() { return console_.assembler(); }
    // What the loads and saves have told so far.
    const MessageList& messages() const { return console_.messages(); }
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

    // The About, memory and messages windows while they are open, else null.
    windows::frmAbout* AboutWindow() const;
    windows::MemoryWindow* MemoryWindow() const;
    windows::MessagesWindow* MessagesWindow() const;
    windows::HistoryWindow* HistoryWindow() const;
    windows::SourceWindow* SourceWindow() const;
    windows::ChecksWindow* ChecksWindow() const;

    // Opens each file in turn as File > Open would, once the event loop runs: the files named
    // on the command line.
    void OpenAtStart(const QStringList& files);

    // One tick of the run clock: one major state, its lamp changes shown together at its end.
    void Timer2_Timer();

public slots:
    void Mem_Read_Click();
    void Mem_Save_Click();
    void Mem_SaveAs_Click();
    void Mem_Reload_Click();
    void Mem_ResetAssembler_Click();
    void View_Memory_Click();
    void View_Messages_Click();
    void View_History_Click();
    // Debug > Check Against Cases (Ctrl+K): the case file beside the Source window's file or
    // the last file read, named like it with .cases, or one the user chooses; the Checks
    // window shows its cases.
    void Debug_Check_Click();
    // File > New Source, View > Source (the last Open's, Reload's or start-up file's) and
    // File > Examples: the Source window.
    void File_NewSource_Click();
    void View_Source_Click();
    void File_Example_Click(const QString& path);
    // Step back one major state (B) or to the start of the last instruction (Shift+B), and
    // Clear Breakpoints.
    void Debug_StepBack_Click();
    void Debug_StepBackInstruction_Click();
    void Debug_ClearBreakpoints_Click();
    void About_Click();
    // Puts the memory's power-on seed on the clipboard, as a decimal number.
    void Help_CopySeed_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The panel's keys: octal digits into the data switches, a letter for each command
    // switch, worked as the mouse works them.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The menu bar's keys: a panel key it would take as an access key is the panel's.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ToggleSwitch& Command(layout::CommandSwitch which) const {
        return *commands_.at(static_cast<std::size_t>(which));
    }
    void BuildControls();
    void BuildMenus();
    void BuildDebugMenu();
    void StepBack(bool instruction);
    void NameSeedItem();
    void Form_Load();

    bool PanelKey(const QKeyEvent& event, bool down);
    void DataSwitchesMoved();
    void FileLoaded();
    void FileSaved(const std::string& note);
    // The memory and messages windows, made and placed when first wanted, then shown.
    void ShowMemoryWindow();
    void ShowMessagesWindow();
    void ShowSourceWindow();
    void BuildExamplesMenu(QMenu& file);
    // Places a window opened for the first time beside the panel and the other windows.
    void PlaceBeside(QWidget& window);
    // A message was chosen: its word in the memory window.
    void ShowWord(int address);
    // A load with complaints or warnings shows them without being asked.
    void MessagesAdded(std::size_t first) override;
    void MessagesCleared() override {}

    // The run clock on the event loop, bound into the console's machine.
    RunTimer timer2_;
    // The assembler's tables and counter live as long as the window: each file continues
    // where the last one stopped, until Reset Assembler or Reload starts them again.
    console::Console console_;
    Attachment<MessageListObserver> messagesWatch_ = console_.messages().Watch(*this);
    std::unique_ptr<Dialogs> dialogs_;
    FileCommands files_;
    QWidget* face_ = nullptr;
    LampSurface* lamps_ = nullptr;
    std::array<ToggleSwitch*, 8> switch1_{};
    std::array<ToggleSwitch*, layout::kCommandSwitches.size()> commands_{};

    // The command switches by their handlers' names, bound when the window loads.
    ToggleSwitch* LoadSw = nullptr;
    ToggleSwitch* DepositSw = nullptr;
    ToggleSwitch* ExamineSw = nullptr;
    ToggleSwitch* RunSw = nullptr;
    ToggleSwitch* StopSw = nullptr;
    ToggleSwitch* FastSw = nullptr;

    QPointer<windows::frmAbout> about_;
    QPointer<windows::MemoryWindow> memory_;
    QPointer<windows::MessagesWindow> messagesView_;
    QPointer<windows::HistoryWindow> historyView_;
    QPointer<windows::ChecksWindow> checksView_;
    QPointer<windows::SourceWindow> source_;
    QAction* reload_ = nullptr;
    QAction* copySeed_ = nullptr;
    bool placed_ = false;
};

}  // namespace torvex::panel
