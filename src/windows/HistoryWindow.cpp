/*
 * Keeps a list of the processor's latest major states current while the machine runs. Lamp and
 * history changes only ask the pacer for a flush. Flush then reads the lines afresh from the
 * processor, hands them to the model and scrolls to the newest, so however many changes come
 * between two flushes cost one rebuild.
 */
#include "windows/HistoryWindow.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QListView>

#include "console/PanelTexts.h"
#include "drawing/Pictures.h"
#include "processor/HistoryText.h"
#include "windows/CoreText.h"
#include "windows/TextLine.h"

namespace torvex::windows {

// A valid parent is a line of the list, and lines have no children.
int HistoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return lines_.at(index.row());
}

// A reset makes the view drop its selection, so an equal list leaves the view alone.
void HistoryModel::SetLines(QStringList lines) {
    if (lines == lines_)
        return;
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

HistoryWindow::HistoryWindow(const Processor& processor, QWidget* parent)
    : QMainWindow(parent), processor_(processor), pacer_([this] { Flush(); }, *this) {
    setWindowTitle(CoreText(console::kHistoryWindowTitle));
    setWindowIcon(drawing::LampIcon());

    model_ = new HistoryModel(this);
    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("HistoryList"));
    list_->setModel(model_);
    list_->setUniformItemSizes(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    reach_ = new TextLine({}, this);
    reach_->setObjectName(QStringLiteral("Reach"));
    reach_->setToolTip(
        QStringLiteral("How far back B (one major state) and Shift+B (one "
                       "instruction) on the panel can take the machine"));

    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(list_, 1);
    column->addWidget(reach_);
    setCentralWidget(body);

    // Every major state changes the state lamps; every other change tells the history.
    for (const Lamp* lamp : {&processor.FetchLED, &processor.DeferLED, &processor.ExecuteLED})
        lamps_.push_back(lamp->Watch(*this));
    // The processor may have no history. Then only the lamps ask for flushes, and the reach line
    // stays empty.
    if (const History* history = processor.GetHistory())
        historyWatch_ = history->Watch(*this);
    // Needs the model, the list and the reach line built above.
    Flush();

    const QFontMetrics metrics(list_->font());
    resize(metrics.horizontalAdvance(QLatin1Char('0')) * 60, metrics.height() * 30);
}

void HistoryWindow::Flush() {
    QStringList lines;
    for (const std::string& line : HistoryLines(processor_, kLines))
        lines << QString::fromStdString(line);
    model_->SetLines(std::move(lines));
    const History* history = processor_.GetHistory();
    reach_->SetText(history != nullptr ? QString::fromStdString(HistoryReach(*history))
                                       : QString());
    // Runs even when the lines are unchanged, so a list scrolled up returns to its newest line at
    // each flush.
    list_->scrollToBottom();
}

void HistoryWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The flush in the constructor scrolled before the list was laid out at its shown size.
    list_->scrollToBottom();
}

void HistoryWindow::LampChanged(const Lamp&) {
    pacer_.Request();
}

void HistoryWindow::HistoryChanged() {
    pacer_.Request();
}

}  // namespace torvex::windows
