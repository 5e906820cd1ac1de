// The cells of the memory table: painted cheaply, since a window following a run repaints a
// few of them every frame, and the words edited in place. A typed word must be one to three
// octal digits, 000 to 377; anything else is refused where it was typed, with a short
// explanation, and the editor stays open; nothing is stored.
#pragma once

#include <QStyledItemDelegate>

#include "windows/TextPictures.h"

namespace torvex::windows {

class MemoryDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // One line of text on the cell's own background (the PC and MA rows') or the selection's,
    // drawn once for every text and then copied.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

    // The explanation an editor shows after a refusal, or empty.
    static QString Refusal(const QWidget& editor);
    // Refuses the editor's text, if it is no word, in place with the explanation; true then,
    // and the editor should stay open.
    static bool Refuses(QWidget& editor);

    // The memory the cell pictures take; bounded by the columns' widths, whatever the texts.
    qint64 PictureBytes() const { return plain_.BytesHeld() + bold_.BytesHeld(); }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // The texts of the table, in its font and in bold (the PC row): a table of 256 rows shows
    // a few hundred, and each cache starts again should a long session ever fill it.
    mutable TextPictures plain_{2048}, bold_{512};
};

}  // namespace torvex::windows
