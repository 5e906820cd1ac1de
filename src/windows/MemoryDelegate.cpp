#include "windows/MemoryDelegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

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

void ClearRefusal(QLineEdit& editor) {
    if (editor.property(kRefusal).toString().isEmpty())
        return;
    editor.setProperty(kRefusal, QString());
    editor.setToolTip(QString());
    editor.setStyleSheet(QString());
    QToolTip::hideText();
}

constexpr qsizetype kLaidTexts = 4096;

}  // namespace

void MemoryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
    const QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    const QPalette::ColorGroup group =
        (option.state & QStyle::State_Active) != 0 ? QPalette::Normal : QPalette::Inactive;
    if (selected) {
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    } else if (const QVariant background = index.data(Qt::BackgroundRole); background.isValid()) {
        painter->fillRect(option.rect, background.value<QColor>());
    }
    if (const QString text = index.data(Qt::DisplayRole).toString(); !text.isEmpty()) {
        const bool bold = index.data(Qt::FontRole).value<QFont>().bold();
        const QStaticText& laid = Laid(text, bold);
        QFont font = option.font;
        font.setBold(bold);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget);
        const QPointF at(option.rect.left() + margin + 1,
                         option.rect.top() + (option.rect.height() - laid.size().height()) / 2);
        painter->save();
        painter->setFont(font);
        painter->setPen(
            option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawStaticText(at, laid);
        painter->restore();
    }
    if ((option.state & QStyle::State_HasFocus) != 0) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.backgroundColor =
            option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
    }
}

const QStaticText& MemoryDelegate::Laid(const QString& text, bool bold) const {
    const QString key = bold ? text + QLatin1Char('\1') : text;
    auto found = laid_.find(key);
    if (found == laid_.end()) {
        if (laid_.size() >= kLaidTexts)
            laid_.clear();
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.setPerformanceHint(QStaticText::AggressiveCaching);
        found = laid_.insert(key, laid);
    }
    return *found;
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

bool MemoryDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QLineEdit*>(object);
    if (editor != nullptr && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool commits = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab ||
                             key == Qt::Key_Backtab;
        if (commits) {
            const QString why = RefusalOf(editor->text());
            if (!why.isEmpty()) {
                ShowRefusal(*editor, why);
                return true;  // the editor stays open with the text as typed
            }
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace torvex::windows
