/*
 * Builds the message list's window: a flat tree view over a MessagesModel, with a toolbar to clear
 * and copy. Additions arrive through the model's rowsInserted, upon which the window spans the
 * one-text rows and scrolls to the end. Clicks, activation and moves between rows all meet in
 * Choose, which turns a row into the signals MessageChosen and WordChosen. The list itself is
 * never changed here; clearing goes through the callback given to the constructor.
 */
#include "windows/MessagesWindow.h"

#include <QAction>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QToolBar>
#include <QTreeView>
#include <algorithm>
#include <utility>

#include "console/PanelTexts.h"
#include "drawing/Pictures.h"
#include "messages/MessageText.h"
#include "windows/CoreText.h"
#include "windows/MessagesModel.h"

namespace torvex::windows {

MessagesWindow::MessagesWindow(const MessageList& messages, std::function<void()> clear,
                               QWidget* parent)
    : QMainWindow(parent), messages_(messages) {
    setWindowTitle(CoreText(console::kMessagesWindowTitle));
    setWindowIcon(drawing::LampIcon());

    model_ = new MessagesModel(messages, this);
    list_ = new QTreeView(this);
    list_->setObjectName(QStringLiteral("MessagesList"));
    list_->setModel(model_);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);  // thousands of one-line rows
    list_->setItemsExpandable(false);
    list_->setWordWrap(false);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Widths are counted in zeros of the list's font, so they follow its size. The four set here
    // take 15 + 6 + 10 + 64 = 95 of the 110 the window opens with, and the stretched source column
    // gets the rest.
    const int character = list_->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    QHeaderView* columns = list_->header();
    columns->setStretchLastSection(true);
    columns->resizeSection(MessagesModel::kWhere, character * 15);
    columns->resizeSection(MessagesModel::kWord, character * 6);
    columns->resizeSection(MessagesModel::kKind, character * 10);
    columns->resizeSection(MessagesModel::kText, character * 64);
    setCentralWidget(list_);

    QToolBar* tools = addToolBar(QStringLiteral("Messages"));
    tools->setObjectName(QStringLiteral("MessagesTools"));
    tools->setMovable(false);
    QAction* clearAll = tools->addAction(CoreText(console::kClearMessages));
    clearAll->setObjectName(QStringLiteral("ClearMessages"));
    clearAll->setToolTip(CoreText(console::kClearMessagesTip));
    // The callback is called unchecked, so it must hold a function. The view empties when the list
    // then tells the model.
    connect(clearAll, &QAction::triggered, this, [clear = std::move(clear)] { clear(); });
    QAction* copy = tools->addAction(QStringLiteral("Copy"));
    copy->setObjectName(QStringLiteral("CopyMessages"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setToolTip(QStringLiteral("Copy the messages chosen as torvex-asm prints them"));
    connect(copy, &QAction::triggered, this, &MessagesWindow::CopyChosen);

    // New messages come in at the end, the latest load's summary last: keep them in view.
    connect(model_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                SpanWholeRows(first, last);
                list_->scrollToBottom();
            });
    // Spans belong to the view, not the model, so rows already in the list need them set here. An
    // empty list gives a last row of -1 and the loop does nothing.
    SpanWholeRows(0, model_->rowCount() - 1);
    // A click, Enter, or a move from one row to the next; not the first row the list makes
    // current by itself when it takes the focus.
    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                if (previous.isValid())
                    Choose(current);
            });
    // Needed besides the current-row change: clicking the row that is already current moves
    // nothing, yet should choose it again.
    connect(list_, &QAbstractItemView::clicked, this, &MessagesWindow::Choose);
    connect(list_, &QAbstractItemView::activated, this, &MessagesWindow::Choose);

    // Eight rows, and columns wide enough for most messages: below the panel on a screen of
    // 768 lines.
    resize(character * 110, (list_->fontMetrics().height() + 8) * 8 + 64);
}

QString MessagesWindow::ChosenText() const {
    QList<int> rows;
    for (const QModelIndex& index : list_->selectionModel()->selectedRows())
        rows << index.row();
    // The selection does not promise row order: rows chosen as 5, then 2, are copied as 2, 5.
    std::sort(rows.begin(), rows.end());
    QString text;
    for (const int row : rows)
        text += QString::fromUtf8(MessageText(messages_.At(static_cast<std::size_t>(row)))) +
                QLatin1Char('\n');
    return text;
}

void MessagesWindow::CopyChosen() {
    const QString text = ChosenText();
    // With no row chosen the clipboard keeps what it had.
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void MessagesWindow::SpanWholeRows(int first, int last) {
    for (int row = first; row <= last; ++row) {
        if (model_->WholeRow(row))
            list_->setFirstColumnSpanned(row, {}, true);
    }
}

void MessagesWindow::Choose(const QModelIndex& index) {
    if (!index.isValid())
        return;
    // The row serves directly as the list index because no sorting or filtering model stands
    // between view and list.
    emit MessageChosen(static_cast<std::size_t>(index.row()));
    // The model gives the same address for every column; -1 means no word, and then only
    // MessageChosen is sent. Address 0 is a real word, hence >= 0.
    const int address = index.siblingAtColumn(0).data(MessagesModel::kAddressRole).toInt();
    if (address >= 0)
        emit WordChosen(address);
}

}  // namespace torvex::windows
