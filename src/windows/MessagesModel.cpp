/*
 * Presents the message list to Qt's views as a table with one row per message, row n being message
 * n. The cells are worked out by console::RowOf at each request, so the model stores no text, only
 * shown_, the row count the views have been told. After construction that count changes only
 * between Qt's begin and end calls, when the list reports additions or clearing.
 */
#include "windows/MessagesModel.h"

#include <QFont>

#include "console/MessageRows.h"
#include "windows/CoreText.h"

namespace torvex::windows {

MessagesModel::MessagesModel(const MessageList& messages, QObject* parent)
    : QAbstractTableModel(parent),
      messages_(messages),
      watch_(messages.Watch(*this)),
      shown_(static_cast<int>(messages.Count())) {}

int MessagesModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children; without the 0 a tree view would find the whole list again
    // under each row.
    return parent.isValid() ? 0 : shown_;
}

int MessagesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

bool MessagesModel::WholeRow(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= messages_.Count())
        return false;
    return console::RowOf(messages_.At(static_cast<std::size_t>(row))).whole;
}

QVariant MessagesModel::Display(const Message& message, int column) const {
    const console::MessageRow row = console::RowOf(message);
    // In a whole row only kWhere has text, and the other columns stay blank.
    if (column < 0 || column >= kColumnCount || (row.whole && column != kWhere))
        return {};
    return CoreText(row.cells.at(static_cast<std::size_t>(column)));
}

QVariant MessagesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= messages_.Count())
        return {};
    const Message& message = messages_.At(static_cast<std::size_t>(index.row()));
    switch (role) {
        case Qt::DisplayRole:
            return Display(message, index.column());
        case Qt::ToolTipRole:
            return CoreText(console::RowOf(message).toolTip);
        case Qt::FontRole:
            if (message.kind == MessageKind::kSummary) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        case kAddressRole:
            return message.address;
        default:
            return {};
    }
}

QVariant MessagesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= kColumnCount)
        return {};
    return QString::fromLatin1(console::kMessageTitles.at(static_cast<std::size_t>(section)));
}

// The range comes from shown_ and the list's count, not from the argument: with 3 rows shown and 5
// messages, rows 3 to 4 are announced.
void MessagesModel::MessagesAdded(std::size_t) {
    const int count = static_cast<int>(messages_.Count());
    if (count <= shown_)
        return;
    beginInsertRows({}, shown_, count - 1);
    shown_ = count;
    endInsertRows();
}

// The reset makes views drop indexes and selections that pointed at the old rows.
void MessagesModel::MessagesCleared() {
    beginResetModel();
    shown_ = 0;
    endResetModel();
}

}  // namespace torvex::windows
