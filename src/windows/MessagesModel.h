// The message list as a table for Qt's views: one row per entry, with where it was found, the
// word it concerns, its kind, the message and the source line. A load's summary and a notice
// are one text, which the first column holds.
#pragma once

#include <QAbstractTableModel>
#include <cstddef>

#include "messages/MessageList.h"

namespace torvex::windows {

class MessagesModel final : public QAbstractTableModel, private MessageListObserver {
    Q_OBJECT

public:
    enum Column { kWhere, kWord, kKind, kText, kSource, kColumnCount };
    // The word a row concerns, -1 for none.
    static constexpr int kAddressRole = Qt::UserRole;

    explicit MessagesModel(const MessageList& messages, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // A row whose one text is its first column's: a summary or a notice.
    bool WholeRow(int row) const;

private:
    void MessagesAdded(std::size_t first) override;
    void MessagesCleared() override;
    QVariant Display(const Message& message, int column) const;

    const MessageList& messages_;
    Attachment<MessageListObserver> watch_;
    int shown_ = 0;  // the rows the views know of
};

}  // namespace torvex::windows
