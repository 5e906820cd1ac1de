/*
 * Builds the panel window and ties its parts together: the timer drives the console's processor,
 * the switches act on the console, and files_ loads and saves through the console's file session.
 * The memory, messages and source windows are made when first needed, so their pointers are tested
 * for null or filled by a Show method before use. Loads, saves and moved data switches are passed
 * on to the windows that exist. Those windows work on console_, so they must be gone before it is.
 */
#include "panel/FrontPanel.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include "drawing/Pictures.h"
#include "panel/BesideThePanel.h"
#include "panel/LampSurface.h"
#include "panel/QtDialogs.h"
#include "panel/ToggleSwitch.h"
#include "windows/ChecksWindow.h"
#include "windows/HistoryWindow.h"
#include "windows/MemoryWindow.h"
#include "windows/MessagesWindow.h"
#include "windows/SourceWindow.h"
#include "windows/frmAbout.h"
#include "words/Application.h"

namespace torvex::panel {

// Members are built in the order the class declares them, whatever the order here. console_ takes
// the timer's address, and files_ keeps references to the console's file session and to the
// dialogs, so files_ has to come after both.
FrontPanel::FrontPanel(QWidget* parent, std::unique_ptr<Dialogs> dialogs, const MemoryFill& fill)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      timer2_([this] { Timer2_Timer(); }),
      console_(fill, &timer2_),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>(this)),
      files_(console_.files(), *dialogs_) {
    setWindowTitle(QString::fromUtf8(kApplicationTitle));
    setWindowIcon(drawing::LampIcon());
    BuildMenus();
    menuBar()->installEventFilter(this);
    BuildControls();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    timer2_.SetEnabled(true);  // enabled from the layout; its first tick finds the machine stopped
    Form_Load();
    NameSeedItem();
    files_.SetLoadObserver([this] { FileLoaded(); });
    files_.SetSaveObserver([this](const std::string& note) { FileSaved(note); });
    for (const ToggleSwitch* sw : switch1_)
        connect(sw, &ToggleSwitch::PositionChanged, this, &FrontPanel::DataSwitchesMoved);
}

FrontPanel::~FrontPanel() {
    // The About window is a window of its own; it goes when the program ends. The memory and
    // messages windows go with the panel, and so do the history and checks windows.
    delete about_;
    // Deleted in the body because members, console_ among them, are destroyed only after it.
    // Deleting a null pointer does nothing, so a window that was never opened needs no test.
    delete memory_;
    delete messagesView_;
    delete historyView_;
    delete checksView_;
    delete source_;
}

// The console powered the machine on; each switch on the face is bound to the console's, which
// performs what LOAD ADDR, DEP, EXAM and RUN do and lets the run clock read HALT, SINGLE/CONT
// and SLOW/FAST.
void FrontPanel::Form_Load() {
    for (int i = 0; i < console::Console::kDataSwitches; ++i)
        Switch1(i).Bind(console_, i);
    // The console numbers its switches in one row: data switches from 0, then the commands. The
    // command at k is bound to kDataSwitches + k, so the order of commands_ has to match the
    // console's.
    for (std::size_t k = 0; k < commands_.size(); ++k)
        commands_.at(k)->Bind(console_, console::Console::kDataSwitches + static_cast<int>(k));
    LoadSw = &LoadAddr();
    DepositSw = &Deposit();
    ExamineSw = &Examine();
    RunSw = &Run();
    StopSw = &Halt();
    FastSw = &Fast();
}

// Lamp changes made by the processor's tick fall between BeginTick and EndTick; the two calls must
// stay paired around it.
void FrontPanel::Timer2_Timer() {
    lamps_->BeginTick();
    console_.processor().Timer2_Timer();
    lamps_->EndTick();
}

void FrontPanel::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Centred on the first show only, so that a panel hidden and shown again stays where the user
    // put it.
    if (placed_)
        return;
    placed_ = true;
    if (const QScreen* where = screen()) {
        // move() places the frame, not the inside, so the frame is what gets centred: one of 600
        // by 400 on a free area of 1920 by 1080 at 0,0 goes to 660,340.
        QRect frame = frameGeometry();
        frame.moveCenter(where->availableGeometry().center());
        move(frame.topLeft());
    }
}

void FrontPanel::closeEvent(QCloseEvent* event) {
    // Only a source's unsaved edits are asked about; the run clock stops with the window, and
    // the other windows close with it.
    if (source_ != nullptr && source_->isVisible() && !source_->close()) {
        event->ignore();
        return;
    }
    // A hidden source window may still hold edits, and close() is no way to ask it, so MayDiscard
    // does.
    if (source_ != nullptr && !source_->isVisible() && !source_->MayDiscard()) {
        event->ignore();
        return;
    }
    // The clock stops only after both questions have passed: a refused close leaves the machine
    // running and these windows open.
    timer2_.SetEnabled(false);
    if (memory_ != nullptr)
        memory_->close();
    if (messagesView_ != nullptr)
        messagesView_->close();
    if (historyView_ != nullptr)
        historyView_->close();
    if (checksView_ != nullptr)
        checksView_->close();  // it reads the console, which goes with the panel
    event->accept();
}

windows::frmAbout* FrontPanel::AboutWindow() const {
    return about_.data();
}

windows::MemoryWindow* FrontPanel::MemoryWindow() const {
    return memory_.data();
}

windows::MessagesWindow* FrontPanel::MessagesWindow() const {
    return messagesView_.data();
}

void FrontPanel::View_Memory_Click() {
    ShowMemoryWindow();
    memory_->raise();
    memory_->activateWindow();
}

void FrontPanel::View_Messages_Click() {
    ShowMessagesWindow();
    messagesView_->raise();
    messagesView_->activateWindow();
}

// Shows the window without raising or activating it, since MessagesAdded calls this too, unasked
// by the user; View_Messages_Click adds both. Closing deletes the window, so the next call makes
// and places a new one, while one still open keeps its position.
void FrontPanel::ShowMessagesWindow() {
    if (messagesView_ == nullptr) {
        messagesView_ = new windows::MessagesWindow(console_.messages(),
                                                    [this] { console_.messages().Clear(); });
        messagesView_->setAttribute(Qt::WA_DeleteOnClose);
        connect(messagesView_, &windows::MessagesWindow::WordChosen, this, &FrontPanel::ShowWord);
        connect(messagesView_, &windows::MessagesWindow::MessageChosen, this,
                [this](std::size_t index) {
                    // source_ is looked up when a message is chosen, so a source window opened
                    // later is found as well. Choosing a message does not open one.
                    if (source_ != nullptr && source_->isVisible())
                        source_->ShowMessage(index);
                });
        PlaceBeside(*messagesView_);
    }
    messagesView_->show();
}

// Only a complaint or a warning brings up the messages window. A save publishes a single notice,
// so it leaves a closed window closed. With first 5 and a count of 8, entries 5 to 7 are looked
// at, up to the first that qualifies.
void FrontPanel::MessagesAdded(std::size_t first) {
    const MessageList& messages = console_.messages();
    for (std::size_t i = first; i < messages.Count(); ++i) {
        const MessageKind kind = messages.At(i).kind;
        if (kind == MessageKind::kComplaint || kind == MessageKind::kWarning) {
            ShowMessagesWindow();
            return;
        }
    }
}

void FrontPanel::ShowWord(int address) {
    ShowMemoryWindow();
    memory_->SelectWord(address);
}

// The list may hold nulls and the window being placed, as its pointer is set before this call; the
// placing passes over both.
void FrontPanel::PlaceBeside(QWidget& window) {
    PlaceBesideThePanel(*this, window,
                        {memory_, messagesView_, historyView_, source_, checksView_});
}

void FrontPanel::ShowMemoryWindow() {
    if (memory_ == nullptr) {
        memory_ = new windows::MemoryWindow(console_);
        memory_->setAttribute(Qt::WA_DeleteOnClose);
        // A new window has to be given the switch positions here, because DataSwitchesMoved speaks
        // only to a window that exists when a switch moves.
        memory_->ShowDataSwitches(console_.SwitchRegister());
        PlaceBeside(*memory_);
    }
    memory_->show();
}

void FrontPanel::DataSwitchesMoved() {
    if (memory_ != nullptr)
        memory_->ShowDataSwitches(console_.SwitchRegister());
}

// The console's memory table has the load's summary as its note already.
void FrontPanel::FileLoaded() {
    reload_->setEnabled(console_.files().CanReload());
    if (memory_ != nullptr)
        memory_->ShowNote();
    if (source_ != nullptr)
        source_->FileLoaded(files_.LastRead());
}

void FrontPanel::ShowSourceWindow() {
    if (source_ == nullptr) {
        // Not set to delete itself on close, unlike the memory and messages windows, so closeEvent
        // also reckons with a source window that is hidden.
        source_ = new windows::SourceWindow(console_);
        connect(source_, &windows::SourceWindow::Assembled, this, [this] {
            if (memory_ != nullptr)
                memory_->ShowNote();
        });
        PlaceBeside(*source_);
    }
    source_->show();
    source_->raise();
    source_->activateWindow();
}

void FrontPanel::File_NewSource_Click() {
    ShowSourceWindow();
    source_->NewSource();
}

void FrontPanel::View_Source_Click() {
    const QString last = files_.LastRead();
    // Taken before ShowSourceWindow, after which source_ is no longer null. A fresh window always
    // goes on to open the last file; an older one is left alone if it shows that file already.
    // Comparing as QFileInfo lets a relative and an absolute path to one file count as the same.
    const bool fresh = source_ == nullptr;
    ShowSourceWindow();
    // The last load's file, unless it is shown already (with its edits).
    if (last.isEmpty() || (!fresh && QFileInfo(source_->Path()) == QFileInfo(last)))
        return;
    if (source_->OpenSource(last))
        source_->FileLoaded(last);
}

void FrontPanel::File_Example_Click(const QString& path) {
    ShowSourceWindow();
    source_->OpenSource(path);
}

windows::SourceWindow* FrontPanel::SourceWindow() const {
    return source_;
}

void FrontPanel::FileSaved(const std::string& note) {
    // The table gets the note even with no memory window open; an open window is told afterwards,
    // when the note is in place.
    console_.memoryTable().ShowLoadSummary(note);
    if (memory_ != nullptr)
        memory_->ShowNote();
}

void FrontPanel::OpenAtStart(const QStringList& files) {
    if (files.isEmpty())
        return;
    // Waits for the event loop, so that message boxes do not hold up the caller. The list is
    // copied into the lambda because it runs after this method has returned, and with this as
    // context it is dropped if the panel goes first. Files open in the order given.
    QTimer::singleShot(0, this, [this, files] {
        for (const QString& file : files)
            files_.OpenFile(file);
    });
}

void FrontPanel::About_Click() {
    // Made without a parent, so Qt does not delete it with the panel; the destructor does.
    if (about_ == nullptr)
        about_ = new windows::frmAbout();
    about_->show();
    about_->raise();
    about_->activateWindow();
}

}  // namespace torvex::panel
