#include "windows/MessagesModel.h"

#include <QFont>

#include "drawing/OctalString.h"

namespace torvex::windows {

namespace {

QString Text(const std::string& bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

bool Whole(MessageKind kind) {
    return kind == MessageKind::kSummary || kind == MessageKind::kNotice;
}

}  // namespace

MessagesModel::MessagesModel(const MessageList& messages, QObject* parent)
    : QAbstractTableModel(parent),
      messages_(messages),
      watch_(messages.Watch(*this)),
      shown_(static_cast<int>(messages.Count())) {}

int MessagesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shown_;
}

int MessagesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

bool MessagesModel::WholeRow(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= messages_.Count())
        return false;
    return Whole(messages_.At(static_cast<std::size_t>(row)).kind);
}

QVariant MessagesModel::Display(const Message& message, int column) const {
    if (Whole(message.kind)) {
        if (column != kWhere)
            return {};
        // A summary names its file already.
        if (message.kind == MessageKind::kSummary || message.file.empty())
            return Text(message.text);
        return Text(message.file + ": " + message.text);
    }
    switch (column) {
        case kWhere:
            return Text(message.file) + QLatin1Char(':') + QString::number(message.line);
        case kWord:
            return message.address < 0 ? QString() : drawing::OctalString(message.address);
        case kKind:
            return message.kind == MessageKind::kComplaint ? QStringLiteral("complaint")
                                                           : QStringLiteral("warning");
        case kText:
            return Text(message.text);
        default:
            return Text(message.source);
    }
}

QVariant MessagesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= messages_.Count())
        return {};
    const Message& message = messages_.At(static_cast<std::size_t>(index.row()));
    switch (role) {
        case Qt::DisplayRole:
            return Display(message, index.column());
        case Qt::ToolTipRole: {
            if (WholeRow(index.row()))
                return Display(message, kWhere);
            QString tip = Display(message, kWhere).toString() + QStringLiteral(": ") +
                          Display(message, kKind).toString() + QStringLiteral(": ") +
                          Text(message.text) + QStringLiteral("\n    ") + Text(message.source);
            if (message.address >= 0)
                tip += QStringLiteral("\nChoose it to see the word at %1 in the memory window")
                           .arg(drawing::OctalString(message.address));
            return tip;
        }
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
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
        case kWhere:
            return QStringLiteral("File:line");
        case kWord:
            return QStringLiteral("Word");
        case kKind:
            return QStringLiteral("Kind");
        case kText:
            return QStringLiteral("Message");
        default:
            return QStringLiteral("Source line");
    }
}

void MessagesModel::MessagesAdded(std::size_t) {
    const int count = static_cast<int>(messages_.Count());
    if (count <= shown_)
        return;
    beginInsertRows({}, shown_, count - 1);
    shown_ = count;
    endInsertRows();
}

void MessagesModel::MessagesCleared() {
    beginResetModel();
    shown_ = 0;
    endResetModel();
}

}  // namespace torvex::windows
