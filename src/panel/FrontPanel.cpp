#include "panel/FrontPanel.h"

#include <QCloseEvent>
#include <QLayout>
#include <QScreen>
#include <QTimer>

#include "drawing/Pictures.h"
#include "panel/BesideThePanel.h"
#include "panel/LampSurface.h"
#include "panel/QtDialogs.h"
#include "panel/ToggleSwitch.h"
#include "windows/HistoryWindow.h"
#include "windows/MemoryWindow.h"
#include "windows/MessagesWindow.h"
#include "windows/frmAbout.h"
#include "words/Application.h"

namespace torvex::panel {

FrontPanel::FrontPanel(QWidget* parent, std::unique_ptr<Dialogs> dialogs, const MemoryFill& fill)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>(this)),
      files_(processor_.memory, assembler_, messages_, *dialogs_),
      timer2_([this] { Timer2_Timer(); }) {
    setWindowTitle(QString::fromUtf8(kApplicationTitle));
    setWindowIcon(drawing::LampIcon());
    BuildMenus();
    BuildControls();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    timer2_.SetEnabled(true);  // enabled from the layout; its first tick finds the machine stopped
    Form_Load(fill);
    NameSeedItem();
    files_.SetLoadObserver([this](const QString& summary) { FileLoaded(summary); });
    files_.SetSaveObserver([this](const QString& note) { FileSaved(note); });
    files_.SetBeforeLoad(
        [this](const std::string& name, bool reload) { processor_.RememberLoad(name, reload); });
    for (const ToggleSwitch* sw : switch1_)
        connect(sw, &ToggleSwitch::PositionChanged, this, &FrontPanel::DataSwitchesMoved);
}

FrontPanel::~FrontPanel() {
    // The About window is a window of its own; it goes when the program ends. The memory and
    // messages windows go with the panel, and so does the history window.
    delete about_;
    delete memory_;
    delete messagesView_;
    delete historyView_;
}

void FrontPanel::Form_Load(const MemoryFill& fill) {
    LoadSw = &LoadAddr();
    DepositSw = &Deposit();
    ExamineSw = &Examine();
    RunSw = &Run();
    StopSw = &Halt();
    FastSw = &Fast();
    connect(LoadSw, &ToggleSwitch::NotifyUp, this, &FrontPanel::LoadSw_NotifyUp);
    connect(DepositSw, &ToggleSwitch::NotifyDown, this, &FrontPanel::DepositSw_NotifyDown);
    connect(ExamineSw, &ToggleSwitch::NotifyDown, this, &FrontPanel::ExamineSw_NotifyDown);
    connect(RunSw, &ToggleSwitch::NotifyDown, this, &FrontPanel::RunSw_NotifyDown);
    processor_.BindTimer(&timer2_);
    processor_.BindRunSwitches(StopSw, &SingleCont(), FastSw);
    processor_.AttachHistory(&history_);
    processor_.PowerOn(fill);
}

void FrontPanel::Timer2_Timer() {
    lamps_->BeginTick();
    processor_.Timer2_Timer();
    lamps_->EndTick();
}

void FrontPanel::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (placed_)
        return;
    placed_ = true;
    if (const QScreen* where = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(where->availableGeometry().center());
        move(frame.topLeft());
    }
}

void FrontPanel::closeEvent(QCloseEvent* event) {
    // Nothing is asked or saved; the run clock stops with the window, and the memory window
    // closes with it.
    timer2_.SetEnabled(false);
    if (memory_ != nullptr)
        memory_->close();
    if (messagesView_ != nullptr)
        messagesView_->close();
    if (historyView_ != nullptr)
        historyView_->close();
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

void FrontPanel::ShowMessagesWindow() {
    if (messagesView_ == nullptr) {
        messagesView_ = new windows::MessagesWindow(messages_, [this] { messages_.Clear(); });
        messagesView_->setAttribute(Qt::WA_DeleteOnClose);
        connect(messagesView_, &windows::MessagesWindow::WordChosen, this, &FrontPanel::ShowWord);
        PlaceBeside(*messagesView_);
    }
    messagesView_->show();
}

void FrontPanel::MessagesAdded(std::size_t first) {
    for (std::size_t i = first; i < messages_.Count(); ++i) {
        const MessageKind kind = messages_.At(i).kind;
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

void FrontPanel::PlaceBeside(QWidget& window) {
    PlaceBesideThePanel(*this, window, {memory_, messagesView_, historyView_});
}

void FrontPanel::ShowMemoryWindow() {
    if (memory_ == nullptr) {
        memory_ = new windows::MemoryWindow(processor_, assembler_);
        memory_->setAttribute(Qt::WA_DeleteOnClose);
        memory_->ShowDataSwitches(ReadSwitchRegister());
        if (loaded_)
            memory_->ShowLoadSummary(loadSummary_, loadStep_);
        PlaceBeside(*memory_);
    }
    memory_->show();
}

void FrontPanel::DataSwitchesMoved() {
    if (memory_ != nullptr)
        memory_->ShowDataSwitches(ReadSwitchRegister());
}

void FrontPanel::FileLoaded(const QString& summary) {
    loadSummary_ = summary;
    loadStep_ = processor_.LastStep().number;
    loaded_ = true;
    reload_->setEnabled(true);
    if (memory_ != nullptr)
        memory_->ShowLoadSummary(loadSummary_, loadStep_);
}

void FrontPanel::FileSaved(const QString& note) {
    loadSummary_ = note;
    loadStep_ = processor_.LastStep().number;
    loaded_ = true;
    if (memory_ != nullptr)
        memory_->ShowLoadSummary(loadSummary_, loadStep_);
}

void FrontPanel::OpenAtStart(const QStringList& files) {
    if (files.isEmpty())
        return;
    QTimer::singleShot(0, this, [this, files] {
        for (const QString& file : files)
            files_.OpenFile(file);
    });
}

void FrontPanel::About_Click() {
    if (about_ == nullptr)
        about_ = new windows::frmAbout();
    about_->show();
    about_->raise();
    about_->activateWindow();
}

}  // namespace torvex::panel
