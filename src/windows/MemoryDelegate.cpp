#include "windows/MemoryDelegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

#include "words/OctalText.h"

namespace torvex::windows {

namespace {

constexpr const char* kRefusal = "refusal";

QString RefusalOf(const QString& text) {
    const TypedWord typed = ReadTypedWord(text.toStdString());
    return QString::fromLatin1(typed.refusal.data(), static_cast<qsizetype>(typed.refusal.size()));
}

void ShowRefusal(QLineEdit& editor, const QString& why) {
    editor.setProperty(kRefusal, why);
    editor.setToolTip(why);
    editor.setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid #c00000; }"));
    QToolTip::showText(editor.mapToGlobal(QPoint(0, editor.height())), why, &editor);
}

// As much of text as fits in width, with "…" where it is cut. A label may be any length, and
// its picture is as wide as its text: only what the column can show is drawn. Every character
// is at least a pixel wide, so the first width of them are all that could ever show.
QString ShownText(const QString& text, const QFontMetrics& metrics, int width) {
    width = std::max(width, 0);
    if (text.size() <= width && metrics.horizontalAdvance(text) <= width)
        return text;  // the common case: a word, an address, a short label
    const QString start = text.size() > width + 1 ? text.first(width + 1) + QChar(0x2026) : text;
    return metrics.elidedText(start, Qt::ElideRight, width);
}

void ClearRefusal(QLineEdit& editor) {
    if (editor.property(kRefusal).toString().isEmpty())
        return;
    editor.setProperty(kRefusal, QString());
    editor.setToolTip(QString());
    editor.setStyleSheet(QString());
    QToolTip::hideText();
}

}  // namespace

void MemoryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
    const QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    const QPalette::ColorGroup group =
        (option.state & QStyle::State_Active) != 0 ? QPalette::Normal : QPalette::Inactive;
    // The view has filled the cell with the base colour already.
    QColor paper = option.palette.color(group, QPalette::Base);
    if (selected) {
        paper = option.palette.color(group, QPalette::Highlight);
    } else if (const QVariant background = index.data(Qt::BackgroundRole); background.isValid()) {
        paper = background.value<QColor>();
    }
    if (paper != option.palette.color(group, QPalette::Base))
        painter->fillRect(option.rect, paper);
    if (const QString text = index.data(Qt::DisplayRole).toString(); !text.isEmpty()) {
        const QVariant weight = index.data(Qt::FontRole);
        const bool bold = weight.isValid() && weight.value<QFont>().bold();
        QFont font = option.font;
        font.setBold(bold);
        const QColor ink =
            option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
        const qreal ratio = painter->device()->devicePixelRatioF();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget);
        const QString shown = ShownText(text, QFontMetrics(font), option.rect.width() - margin - 1);
        const QPixmap picture = (bold ? bold_ : plain_).Picture(shown, font, ink, paper, ratio);
        const QSizeF size = picture.deviceIndependentSize();
        const QPointF at(option.rect.left() + margin + 1,
                         option.rect.top() + (option.rect.height() - size.height()) / 2);
        if (at.x() + size.width() <= option.rect.right() + 1) {
            painter->drawPixmap(at, picture);
        } else {
            // A text longer than its column is cut off at the cell's edge.
            painter->save();
            painter->setClipRect(option.rect);
            painter->drawPixmap(at, picture);
            painter->restore();
        }
    }
    // A breakpoint's mark at the right end of its address, clear of the markers before it.
    if (const QVariant mark = index.data(Qt::DecorationRole); mark.canConvert<QPixmap>()) {
        const QPixmap pixmap = mark.value<QPixmap>();
        const QSizeF size = pixmap.deviceIndependentSize();
        painter->drawPixmap(QPointF(option.rect.right() - size.width() - 3,
                                    option.rect.top() + (option.rect.height() - size.height()) / 2),
                            pixmap);
    }
    if ((option.state & QStyle::State_HasFocus) != 0) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.backgroundColor = paper;
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
    }
}

QWidget* MemoryDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                      const QModelIndex&) const {
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("WordEditor"));
    editor->setFrame(false);
    editor->setMaxLength(16);  // room to type a mistake and see it explained
    QObject::connect(editor, &QLineEdit::textEdited, editor, [editor] { ClearRefusal(*editor); });
    return editor;
}

void MemoryDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const {
    const auto* line = qobject_cast<QLineEdit*>(editor);
    if (line == nullptr)
        return;
    const TypedWord typed = ReadTypedWord(line->text().toStdString());
    if (typed.value >= 0)
        model->setData(index, typed.value, Qt::EditRole);
}

QString MemoryDelegate::Refusal(const QWidget& editor) {
    return editor.property(kRefusal).toString();
}

bool MemoryDelegate::Refuses(QWidget& editor) {
    auto* line = qobject_cast<QLineEdit*>(&editor);
    if (line == nullptr)
        return false;
    const QString why = RefusalOf(line->text());
    if (why.isEmpty())
        return false;
    ShowRefusal(*line, why);
    return true;
}

bool MemoryDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QLineEdit*>(object);
    if (editor != nullptr && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool commits = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab ||
                             key == Qt::Key_Backtab;
        if (commits && Refuses(*editor))
            return true;  // the editor stays open with the text as typed
    }
    // Focus going elsewhere would commit the edit, and a refused one would vanish without a
    // word: it stays open with its explanation instead, until it is a word or Escape gives up.
    // (A click on another row the table holds back itself.)
    if (editor != nullptr && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && Refuses(*editor))
        return true;
    return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace torvex::windows
