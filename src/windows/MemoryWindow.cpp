#include "windows/MemoryWindow.h"

#include <QAction>
#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>

#include "drawing/Pictures.h"
#include "processor/MajorStep.h"
#include "windows/MemoryModel.h"
#include "windows/WordDelegate.h"
#include "words/OctalText.h"

namespace torvex::windows {

namespace {

QString Octal(int value) {
    return QString::fromStdString(OctalText(value));
}

// Enter on a word starts editing it, as a double click does; elsewhere Enter does what Qt does.
class MemoryTable final : public QTableView {
public:
    using QTableView::QTableView;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && state() != EditingState && (currentIndex().flags() & Qt::ItemIsEditable)) {
            edit(currentIndex());
            return;
        }
        QTableView::keyPressEvent(event);
    }
};

QLabel* AddLabel(QStatusBar* bar, const char* name, const QString& toolTip, bool permanent) {
    auto* label = new QLabel(bar);
    label->setObjectName(QString::fromLatin1(name));
    label->setToolTip(toolTip);
    if (permanent) {
        bar->addPermanentWidget(label);
    } else {
        // A long note is cut off rather than widening the window.
        label->setMinimumWidth(1);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        bar->addWidget(label, 1);
    }
    return label;
}

}  // namespace

MemoryWindow::MemoryWindow(Processor& processor, const Assembler& assembler, QWidget* parent)
    : QMainWindow(parent),
      processor_(processor),
      assembler_(assembler),
      pacer_([this] { Flush(); }, *this) {
    setWindowTitle(QStringLiteral("Torvex Memory"));
    setWindowIcon(drawing::LampIcon());

    model_ = new MemoryModel(processor, assembler, this);
    table_ = new MemoryTable(this);
    table_->setObjectName(QStringLiteral("MemoryTable"));
    table_->setModel(model_);
    table_->setItemDelegateForColumn(MemoryModel::kWord, new WordDelegate(table_));
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->setAlternatingRowColors(false);
    table_->setWordWrap(false);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    table_->setFont(fixed);
    const QFontMetrics metrics(fixed);
    const int character = metrics.horizontalAdvance(QLatin1Char('0'));
    QHeaderView* rows = table_->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(metrics.height() + 6);
    rows->setFixedWidth(character * 9 + 8);  // "PC MA LC"
    rows->setFont(fixed);
    QHeaderView* columns = table_->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->resizeSection(MemoryModel::kAddress, character * 9);
    columns->resizeSection(MemoryModel::kWord, character * 7);
    columns->resizeSection(MemoryModel::kLabels, character * 16);
    columns->resizeSection(MemoryModel::kDisassembly, character * 22);
    columns->setStretchLastSection(true);
    setCentralWidget(table_);

    QToolBar* tools = addToolBar(QStringLiteral("Memory"));
    tools->setObjectName(QStringLiteral("MemoryTools"));
    tools->setMovable(false);
    followPc_ = tools->addAction(QStringLiteral("Follow PC"));
    followPc_->setObjectName(QStringLiteral("FollowPc"));
    followPc_->setCheckable(true);
    followPc_->setChecked(true);
    followPc_->setToolTip(QStringLiteral("Keep the word at PC in view"));
    connect(followPc_, &QAction::toggled, this, [this](bool on) {
        if (on)
            KeepPcInView();
    });

    QStatusBar* bar = statusBar();
    bar->setSizeGripEnabled(true);
    note_ = AddLabel(bar, "Note", QStringLiteral("What the last major state or File > Open did"),
                     false);
    locationCounter_ = AddLabel(
        bar, "LocationCounter",
        QStringLiteral("LC, the location counter: where the next File > Open stores"), true);
    dataSwitches_ =
        AddLabel(bar, "DataSwitches", QStringLiteral("The data switches' value in octal"), true);

    connect(model_, &MemoryModel::Changed, this, [this] { pacer_.Request(); });
    ShowDataSwitches(0);
    Flush();

    const int width = rows->width() + columns->length() + 2 * table_->frameWidth() + 24;
    resize(width, rows->defaultSectionSize() * 24 + 120);
}

MemoryWindow::~MemoryWindow() {
    // An editor still open commits when its focus goes with the window; the pacer goes first.
    disconnect(model_, nullptr, this, nullptr);
}

void MemoryWindow::ShowDataSwitches(int value) {
    dataSwitches_->setText(QStringLiteral("Switches ") + Octal(value));
}

void MemoryWindow::ShowLoadSummary(const QString& summary, std::uint64_t stepNumber) {
    summary_ = summary;
    summaryStep_ = stepNumber;
    hasSummary_ = true;
    ShowNote();
}

void MemoryWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    KeepPcInView();
}

void MemoryWindow::Flush() {
    model_->Flush();
    locationCounter_->setText(QStringLiteral("LC ") + Octal(assembler_.LocationCounter()));
    ShowNote();
    KeepPcInView();
}

void MemoryWindow::ShowNote() {
    const MajorStep& step = processor_.LastStep();
    if (hasSummary_ && step.number == summaryStep_) {
        note_->setText(summary_);
    } else {
        note_->setText(QString::fromStdString(StepLine(step)));
    }
}

void MemoryWindow::KeepPcInView() {
    if (!followPc_->isChecked() || !isVisible())
        return;
    const QModelIndex pc = model_->index(processor_.PC.GetValue(), MemoryModel::kAddress);
    const QRect where = table_->visualRect(pc);
    if (!table_->viewport()->rect().contains(where))
        table_->scrollTo(pc, QAbstractItemView::PositionAtCenter);
}

}  // namespace torvex::windows
