// The menu bar. Each item's object name is its name in the menu table (Mem_Read, ..., About).
#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <optional>

#include "console/PanelTexts.h"
#include "panel/Examples.h"
#include "panel/FrontPanel.h"
#include "windows/CoreText.h"

namespace torvex::panel {

namespace {

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    // The menu and the action that stands for it in the bar are separate objects; both get the
    // name, so either can be found by it.
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

// Leaves the connecting to the caller, since the Peripherals items have no handler. An empty
// shortcut means the item has none.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                 const QKeySequence& shortcut = {}) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(shortcut);
    return item;
}

}  // namespace

// The order of the calls is the order in the bar: File, Peripherals, View, Debug, Help. The
// actions reload_ and copySeed_ are kept as members because their state changes later; both are
// null until this has run.
void FrontPanel::BuildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = AddMenu(bar, "File", QStringLiteral("&File"));
    connect(AddItem(file, "Mem_Read", QStringLiteral("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, this, &FrontPanel::Mem_Read_Click);
    connect(AddItem(file, "Mem_Save", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, &FrontPanel::Mem_Save_Click);
    connect(AddItem(file, "Mem_SaveAs", QStringLiteral("Save &As")), &QAction::triggered, this,
            &FrontPanel::Mem_SaveAs_Click);
    file->addSeparator();
    // The caption comes from the console's texts, which hold no access key, so the ampersand is
    // put in front and makes the first letter the key.
    connect(
        AddItem(file, "File_NewSource", QLatin1Char('&') + windows::CoreText(console::kNewSource),
                QKeySequence(Qt::CTRL | Qt::Key_N)),
        &QAction::triggered, this, &FrontPanel::File_NewSource_Click);
    BuildExamplesMenu(*file);
    file->addSeparator();
    // The access key is the l, because R belongs to Reset Assembler in the same menu.
    reload_ = AddItem(file, "Mem_Reload", QStringLiteral("Re&load"), QKeySequence(Qt::Key_F5));
    reload_->setEnabled(false);  // until a file has been opened
    connect(reload_, &QAction::triggered, this, &FrontPanel::Mem_Reload_Click);
    connect(AddItem(file, "Mem_ResetAssembler", QStringLiteral("&Reset Assembler")),
            &QAction::triggered, this, &FrontPanel::Mem_ResetAssembler_Click);
    file->addSeparator();
    // Exit closes the window like its close button does, so closeEvent runs here too and can still
    // refuse.
    connect(AddItem(file, "Torvex_Exit", QStringLiteral("E&xit")), &QAction::triggered, this,
            &QWidget::close);

    // Disabled and without actions: nothing opens the peripherals.
    QMenu* peripherals = AddMenu(bar, "Peripherals", QStringLiteral("&Peripherals"));
    AddItem(peripherals, "Per_Reader", QStringLiteral("Tape Reader"),
            QKeySequence(Qt::CTRL | Qt::Key_R));
    AddItem(peripherals, "Per_Punch", QStringLiteral("Tape Punch"));
    AddItem(peripherals, "Per_Keyboard", QStringLiteral("Keyboard"));
    AddItem(peripherals, "Per_Printer", QStringLiteral("Printer"),
            QKeySequence(Qt::CTRL | Qt::Key_P));
    peripherals->menuAction()->setEnabled(false);

    QMenu* view = AddMenu(bar, "View", QStringLiteral("&View"));
    connect(
        AddItem(view, "View_Memory", QStringLiteral("&Memory"), QKeySequence(Qt::CTRL | Qt::Key_M)),
        &QAction::triggered, this, &FrontPanel::View_Memory_Click);
    // Memory has the M as its access key, so Messages takes the e; the shortcuts differ by Shift
    // in the same way.
    connect(AddItem(view, "View_Messages", QStringLiteral("M&essages"),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M)),
            &QAction::triggered, this, &FrontPanel::View_Messages_Click);
    connect(AddItem(view, "View_History", QStringLiteral("&History"),
                    QKeySequence(Qt::CTRL | Qt::Key_H)),
            &QAction::triggered, this, &FrontPanel::View_History_Click);
    connect(
        AddItem(view, "View_Source", QStringLiteral("&Source"), QKeySequence(Qt::CTRL | Qt::Key_E)),
        &QAction::triggered, this, &FrontPanel::View_Source_Click);
    BuildDebugMenu();

    QMenu* help = AddMenu(bar, "Help", QStringLiteral("&Help"));
    connect(AddItem(help, "About", QStringLiteral("&About")), &QAction::triggered, this,
            &FrontPanel::About_Click);
    // Named once the power-on has drawn the memory.
    copySeed_ = AddItem(help, "Help_CopySeed", QString());
    connect(copySeed_, &QAction::triggered, this, &FrontPanel::Help_CopySeed_Click);
}

void FrontPanel::BuildExamplesMenu(QMenu& file) {
    QMenu* examples = file.addMenu(QStringLiteral("Exa&mples"));
    examples->setObjectName(QStringLiteral("File_Examples"));
    // The list is read once, while the menu is built: example files added afterwards do not appear
    // in this window's menu.
    const QStringList paths = ExampleFiles();
    for (const QString& path : paths) {
        const QString name = QFileInfo(path).fileName();
        QAction* item = examples->addAction(name);
        item->setObjectName(QStringLiteral("Example_") + name);
        item->setToolTip(path);
        // The path is captured by value, since the list and the loop's reference are gone by the
        // time an item is chosen.
        connect(item, &QAction::triggered, this, [this, path] { File_Example_Click(path); });
    }
    // Without example files the submenu stays visible but greyed, rather than opening empty.
    examples->setEnabled(!paths.isEmpty());
}

// Needs the menus built, because it writes to copySeed_, and the memory filled, because it asks
// the processor for the seed.
void FrontPanel::NameSeedItem() {
    const std::optional<std::uint64_t> seed = console_.processor().MemorySeed();
    copySeed_->setEnabled(seed.has_value());
    // A seed of 12345 gives "Copy Power-on Seed 12345" with S as the access key. No seed means the
    // memory was not filled from one; the item then only says so and cannot be chosen.
    copySeed_->setText(seed ? QStringLiteral("Copy Power-on &Seed %1").arg(*seed)
                            : QStringLiteral("Power-on Memory Zero"));
    copySeed_->setToolTip(
        QStringLiteral("The seed the memory was filled from at power-on: torvex --seed N starts "
                       "with the same memory, torvex-asm --fill random --seed N uses it"));
}

void FrontPanel::Help_CopySeed_Click() {
    // Asks the processor again instead of reading the number out of the caption. Without a seed
    // the clipboard keeps what it holds.
    if (const std::optional<std::uint64_t> seed = console_.processor().MemorySeed())
        QGuiApplication::clipboard()->setText(QString::number(*seed));
}

void FrontPanel::Mem_Read_Click() {
    // This slot and the four after it only pass the click on to files_, which does the work; they
    // exist so that the menu actions have slots on the window to connect to.
    files_.Mem_Read_Click();
}
void FrontPanel::Mem_Save_Click() {
    files_.Mem_Save_Click();
}
void FrontPanel::Mem_SaveAs_Click() {
    files_.Mem_SaveAs_Click();
}
void FrontPanel::Mem_Reload_Click() {
    files_.Mem_Reload_Click();
}
void FrontPanel::Mem_ResetAssembler_Click() {
    files_.Mem_ResetAssembler_Click();
}

}  // namespace torvex::panel
