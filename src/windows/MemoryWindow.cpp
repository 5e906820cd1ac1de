/*
 * Shows the memory as a table that can be edited, with a status line under it, and sets
 * breakpoints and runs to an address from its rows. Changes in the machine reach the model, whose
 * Changed signal asks the pacer for a flush; Flush then updates the table, the status texts and
 * the scroll position together. Commands go the other way, straight to the processor, and their
 * effect on the table comes back through the model. The table's row number is the memory address
 * throughout.
 */
#include "windows/MemoryWindow.h"

#include <QAccessible>
#include <QAction>
#include <QBoxLayout>
#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>
#include <QToolBar>
#include <functional>
#include <optional>
#include <utility>

#include "console/MemoryTable.h"
#include "console/PanelTexts.h"
#include "drawing/Pictures.h"
#include "windows/CoreText.h"
#include "windows/MemoryDelegate.h"
#include "windows/MemoryModel.h"
#include "windows/TextLine.h"

namespace torvex::windows {

namespace {

// Enter on a word starts editing it, as a double click does; elsewhere Enter does what Qt does.
// A change within one row repaints just its cells (Qt repaints the whole table for any range
// wider than one cell), which is all a window following a run ever changes.
class MemoryView final : public QTableView {
public:
    using QTableView::QTableView;
    // What F9 does with the selected row's address.
    void OnToggle(std::function<void(int)> toggle) { toggle_ = std::move(toggle); }

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles) override {
        // Editors and screen readers hear of changes through Qt's own handling.
        if (topLeft.row() != bottomRight.row() || topLeft == bottomRight ||
            state() == EditingState || QAccessible::isActive()) {
            QTableView::dataChanged(topLeft, bottomRight, roles);
            return;
        }
        // For a change from the word to the disassembly of one row, the two corner cells'
        // rectangles united cover the cells between them as well. What lies outside the viewport
        // is clipped by update.
        viewport()->update(visualRect(topLeft).united(visualRect(bottomRight)));
    }

    // A click elsewhere while the word being edited is refused: the editor stays, with its
    // explanation, rather than vanish with what was typed.
    void mousePressEvent(QMouseEvent* event) override {
        // A press that is dropped here never reaches Qt, so the current cell and the selection
        // stay on the word being edited.
        if (!HoldsRefusedEdit())
            QTableView::mousePressEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (!HoldsRefusedEdit())
            QTableView::mouseDoubleClickEvent(event);
    }

    // More than a query: Refuses also marks the editor and shows the explanation. With 400 typed,
    // which is past 377, it returns true and the caller must drop the click; with 377 typed it
    // returns false and Qt handles the click, committing the edit as usual.
    bool HoldsRefusedEdit() {
        QWidget* editor = state() == EditingState ? indexWidget(currentIndex()) : nullptr;
        if (editor == nullptr || !MemoryDelegate::Refuses(*editor))
            return false;
        editor->setFocus();
        return true;
    }

    // F9 counts only without modifiers and outside an edit, and is used up even if no toggle has
    // been set. Enter opens an editor only where the model allows editing; with no current cell
    // the flags are empty, so the key goes on to Qt.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_F9 && event->modifiers() == Qt::NoModifier &&
            state() != EditingState && currentIndex().isValid()) {
            if (toggle_)
                toggle_(currentIndex().row());
            return;
        }
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && state() != EditingState && (currentIndex().flags() & Qt::ItemIsEditable)) {
            edit(currentIndex());
            return;
        }
        QTableView::keyPressEvent(event);
    }

private:
    // Empty until OnToggle is called, hence the test before the call: calling an empty
    // std::function throws.
    std::function<void(int)> toggle_;
};

// An empty widest text makes the part take the spare room (stretch 1); otherwise it keeps its
// width (stretch 0). The layout must already belong to a widget, directly or through an outer
// layout, for parentWidget to find the part's parent.
TextLine* AddPart(QBoxLayout* line, const char* name, const QString& toolTip, const QString& widest,
                  int lines = 1) {
    auto* part = new TextLine(widest, line->parentWidget(), lines);
    part->setObjectName(QString::fromLatin1(name));
    part->setToolTip(toolTip);
    line->addWidget(part, widest.isEmpty() ? 1 : 0);
    return part;
}

}  // namespace

// Flush uses the model, the table, followPc_ and the status parts, so it may run only once they
// are all built. The pacer takes the callback early but calls nothing until it is asked, and the
// connection that asks it is made near the end.
MemoryWindow::MemoryWindow(console::Console& console, QWidget* parent)
    : QMainWindow(parent),
      processor_(console.processor()),
      assembler_(console.assembler()),
      texts_(console.memoryTable()),
      pacer_([this] { Flush(); }, *this) {
    setWindowTitle(CoreText(console::kMemoryWindowTitle));
    setWindowIcon(drawing::LampIcon());

    model_ = new MemoryModel(processor_, assembler_, this);
    table_ = new MemoryView(this);
    table_->setObjectName(QStringLiteral("MemoryTable"));
    table_->setModel(model_);
    // A view does not own its delegate; the table as parent is what deletes it.
    table_->setItemDelegate(new MemoryDelegate(table_));
    // AnyKeyPressed lets a digit typed on a selected word begin the edit with that digit.
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->setWordWrap(false);
    table_->setShowGrid(false);  // a listing; the PC and MA rows stand out by their colour
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    table_->setFont(fixed);
    const QFontMetrics metrics(fixed);
    const int character = metrics.horizontalAdvance(QLatin1Char('0'));
    // Every cell is one short line: rows of one height.
    QHeaderView* rows = table_->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(metrics.height() + 6);
    rows->hide();  // the address column says where each row is
    QHeaderView* columns = table_->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    // "000 PC MA LC" and a breakpoint's mark
    columns->resizeSection(MemoryModel::kAddress, character * 14 + 16);
    columns->resizeSection(MemoryModel::kWord, character * 7);
    columns->resizeSection(MemoryModel::kLabels, character * 16);
    columns->resizeSection(MemoryModel::kDisassembly, character * 22);
    columns->setStretchLastSection(true);

    QToolBar* tools = addToolBar(QStringLiteral("Memory"));
    tools->setObjectName(QStringLiteral("MemoryTools"));
    tools->setMovable(false);
    followPc_ = tools->addAction(CoreText(console::kFollowPc));
    followPc_->setObjectName(QStringLiteral("FollowPc"));
    followPc_->setCheckable(true);
    followPc_->setChecked(true);
    followPc_->setToolTip(CoreText(console::kFollowPcTip));
    // Turning the action on brings the PC row into view now; a machine standing still would cause
    // no flush to do it.
    connect(followPc_, &QAction::toggled, this, [this](bool on) {
        if (on)
            KeepPcInView();
    });
    clearBreakpoints_ = tools->addAction(CoreText(console::kClearBreakpoints));
    clearBreakpoints_->setObjectName(QStringLiteral("ClearBreakpoints"));
    clearBreakpoints_->setToolTip(CoreText(console::kClearBreakpointsTip));
    connect(clearBreakpoints_, &QAction::triggered, this,
            [this] { processor_.breakpoints.ClearAll(); });
    // The cast holds because table_ was created as a MemoryView above.
    static_cast<MemoryView*>(table_)->OnToggle([this](int address) { ToggleBreakpoint(address); });
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table_, &QWidget::customContextMenuRequested, this, [this](const QPoint& where) {
        const QModelIndex row = table_->indexAt(where);
        // A click below the last row has no address, so it gets no menu.
        if (!row.isValid())
            return;
        QMenu* menu = RowMenu(row.row());
        // Each request builds a new menu owned by the window. popup returns while the menu is
        // still open, so the menu deletes itself on closing; otherwise they would pile up until
        // the window goes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(table_->viewport()->mapToGlobal(where));
    });

    auto* line = new QWidget(this);
    line->setObjectName(QStringLiteral("StatusLine"));
    auto* lines = new QVBoxLayout(line);
    lines->setContentsMargins(6, 2, 6, 4);
    lines->setSpacing(0);
    // The note has a line to itself and a second for a long load summary; under it the seed
    // takes the room there is, the two values keep their width.
    note_ = AddPart(lines, "Note",
                    QStringLiteral("What the last major state, File > Open or Save did"), {}, 2);
    auto* parts = new QHBoxLayout;
    parts->setContentsMargins(0, 0, 0, 0);
    // Comes before the parts are added, since AddPart looks up their parent through this layout.
    lines->addLayout(parts);
    seed_ = AddPart(parts, "Seed", QString(), {});
    locationCounter_ =
        AddPart(parts, "LocationCounter",
                QStringLiteral("LC, the location counter: where the next File > Open stores"),
                QStringLiteral("LC 000"));
    dataSwitches_ =
        AddPart(parts, "DataSwitches", QStringLiteral("The data switches' value in octal"),
                QStringLiteral("Switches 000"));
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(table_, 1);
    column->addWidget(line);
    setCentralWidget(body);

    // Changed comes once for a batch, at its first change; the model's own Flush opens the next
    // batch.
    connect(model_, &MemoryModel::Changed, this, [this] { pacer_.Request(); });
    ShowSeed();
    ShowDataSwitches(0);
    // Fills the texts for the first time. The window is still hidden, so the scroll to PC is left
    // to showEvent.
    Flush();

    const int width = columns->length() + 2 * table_->frameWidth() + 24;
    resize(width, rows->defaultSectionSize() * 24 + 120);
}

// Members are destroyed before the QWidget base deletes the table and the model. A commit by a
// closing editor would then send Changed to a handler that uses a pacer already gone, so the
// connection is cut first.
MemoryWindow::~MemoryWindow() {
    // An editor still open commits when its focus goes with the window; the pacer goes first.
    disconnect(model_, nullptr, this, nullptr);
}

// No value means the memory began as zeros. The test is for a missing seed, not for zero: a seed
// of 0 is shown as "Seed 0".
void MemoryWindow::ShowSeed() {
    const std::optional<std::uint64_t> seed = processor_.MemorySeed();
    if (!seed) {
        seed_->SetText(QStringLiteral("Memory zero at power-on"));
        seed_->setToolTip(QStringLiteral("torvex --fill zero starts with this memory again"));
        return;
    }
    const QString number = QString::number(*seed);
    seed_->SetText(QStringLiteral("Seed ") + number);
    seed_->setToolTip(QStringLiteral("The memory's power-on seed: torvex --seed %1 starts with "
                                     "this memory again, and torvex-asm --fill random --seed %1 "
                                     "uses it. Help > Copy Power-on Seed copies it.")
                          .arg(number));
}

// Nothing in this window watches the switches: the part shows the last value passed in, starting
// with the constructor's 0.
void MemoryWindow::ShowDataSwitches(int value) {
    dataSwitches_->SetText(QString::fromStdString(console::MemoryTable::SwitchesText(value)));
}

// Draws nothing itself. The model watches the breakpoints, and the mark appears with the next
// flush.
void MemoryWindow::ToggleBreakpoint(int address) {
    processor_.breakpoints.Toggle(address);
}

void MemoryWindow::RunToHere(int address) {
    processor_.RunToHere(address);
}

// The caller must see to the menu's deletion, or it lives as long as the window. The address is
// cut to eight bits before the actions capture it, so 256 becomes 0. The F9 after the tab is only
// shown beside the text; the key itself is handled by MemoryView.
QMenu* MemoryWindow::RowMenu(int address) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("RowMenu"));
    address &= 0xFF;
    QAction* toggle = menu->addAction(processor_.breakpoints.Has(address)
                                          ? QStringLiteral("Remove &Breakpoint\tF9")
                                          : QStringLiteral("Set &Breakpoint\tF9"),
                                      this, [this, address] { ToggleBreakpoint(address); });
    toggle->setObjectName(QStringLiteral("ToggleBreakpoint"));
    QAction* run = menu->addAction(QLatin1Char('&') + CoreText(console::kRunToHere), this,
                                   [this, address] { RunToHere(address); });
    run->setObjectName(QStringLiteral("RunToHere"));
    run->setToolTip(CoreText(console::kRunToHereTip));
    menu->addSeparator();
    // The toolbar's own action, shared: a menu does not own an action added this way, so it
    // outlives the menu.
    menu->addAction(clearBreakpoints_);
    return menu;
}

// Addresses wrap at 256, so 0x105 selects row 5. The word column is chosen so that Enter or a
// digit edits at once. While PC is followed, a later flush may scroll away again to show the PC
// row.
void MemoryWindow::SelectWord(int address) {
    const QModelIndex word = model_->index(address & 0xFF, MemoryModel::kWord);
    table_->setCurrentIndex(word);
    table_->scrollTo(word);
}

// KeepPcInView does nothing while the window is hidden, so any move of PC in that time is caught
// up with here. The window already counts as visible when this runs.
void MemoryWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    KeepPcInView();
}

// The model goes first: until its waiting changes are handed over, it does not send Changed again,
// and the pacer would not be asked for another flush.
void MemoryWindow::Flush() {
    model_->Flush();
    locationCounter_->SetText(QString::fromStdString(
        console::MemoryTable::LocationCounterText(assembler_.LocationCounter())));
    ShowNote();
    KeepPcInView();
}

void MemoryWindow::ShowNote() {
    note_->SetText(QString::fromStdString(texts_.Note()));
}

void MemoryWindow::KeepPcInView() {
    if (!followPc_->isChecked() || !isVisible())
        return;
    const QModelIndex pc = model_->index(processor_.PC.GetValue(), MemoryModel::kAddress);
    const QRect where = table_->visualRect(pc);
    // A row cut off by the edge counts as out of view. Centring it, rather than just bringing it
    // in, leaves room for PC to step on through the following rows without a scroll at each one.
    if (!table_->viewport()->rect().contains(where))
        table_->scrollTo(pc, QAbstractItemView::PositionAtCenter);
}

}  // namespace torvex::windows
