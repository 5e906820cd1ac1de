/*
 * Supplies the line editor for a table cell and lets only a readable word through to the model.
 * The event filter sees the keys that commit before the base class does and holds back those that
 * would commit a bad text, marking the editor instead. The reason is kept as a property of the
 * editor, so the delegate itself holds no state; the next edit by the user clears it.
 */
#include "windows/WordDelegate.h"

#include <QKeyEvent>
#include <QLineEdit>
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

// Runs at every edit, so it returns at once when no refusal is shown and leaves the style sheet
// alone.
void ClearRefusal(QLineEdit& editor) {
    if (editor.property(kRefusal).toString().isEmpty())
        return;
    editor.setProperty(kRefusal, QString());
    editor.setToolTip(QString());
    editor.setStyleSheet(QString());
    QToolTip::hideText();
}

}  // namespace

QWidget* WordDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex&) const {
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("WordEditor"));
    editor->setFrame(false);
    editor->setMaxLength(16);  // room to type a mistake and see it explained
    QObject::connect(editor, &QLineEdit::textEdited, editor, [editor] { ClearRefusal(*editor); });
    return editor;
}

void WordDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                const QModelIndex& index) const {
    const auto* line = qobject_cast<QLineEdit*>(editor);
    if (line == nullptr)
        return;
    const TypedWord typed = ReadTypedWord(line->text().toStdString());
    // A second check, for commits that do not come from a key: when the editor loses the focus the
    // base class commits it too, and an unreadable text is then dropped, leaving the word as it
    // was.
    if (typed.value >= 0)
        model->setData(index, typed.value, Qt::EditRole);
}

QString WordDelegate::Refusal(const QWidget& editor) {
    return editor.property(kRefusal).toString();
}

bool WordDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QLineEdit*>(object);
    if (editor != nullptr && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool commits = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab ||
                             key == Qt::Key_Backtab;
        if (commits) {
            const QString why = RefusalOf(editor->text());
            if (!why.isEmpty()) {
                ShowRefusal(*editor, why);
                // Returning true ends the event here, so the base class neither commits nor closes
                // the editor. Other keys, Escape among them, go on to it.
                return true;  // the editor stays open with the text as typed
            }
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace torvex::windows
