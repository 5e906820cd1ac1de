// Editing a word of the memory table in place: the typed text must be a word (one to three
// octal digits, 000 to 377). Anything else is refused where it was typed, with a short
// explanation, and the editor stays open; nothing is stored.
#pragma once

#include <QStyledItemDelegate>

namespace torvex::windows {

class WordDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

    // The explanation an editor shows after a refusal, or empty.
    static QString Refusal(const QWidget& editor);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};

}  // namespace torvex::windows
