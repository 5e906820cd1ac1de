/*
 * Answers the source window's questions with modal Qt dialogs. Each question builds its dialog on
 * the stack, waits in exec() and turns the button pressed into the interface's answer, so a caller
 * has its answer when the call returns. No state is kept between questions except the parent
 * window.
 */
#include "windows/SourceDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "source/SaveQuestion.h"
#include "windows/CoreText.h"
#include "words/Application.h"

namespace torvex::windows {

namespace {

class QtDialogs final : public SourceDialogs {
public:
    explicit QtDialogs(QWidget& parent) : parent_(parent) {}

    std::optional<QString> SaveName(const QString& proposed) override {
        QFileDialog dialog(&parent_, QStringLiteral("Save Source"), proposed,
                           QStringLiteral("Sources (*.asm *.ASM);;All files (*)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without a suffix gets this one: "loop" becomes "loop.asm".
        dialog.setDefaultSuffix(QStringLiteral("asm"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().front();
    }

    SaveAnswer AskSave(const QString& name) override {
        QMessageBox box(QMessageBox::Question, Title(),
                        CoreText(source::SaveChangesQuestion(name.toStdString())),
                        QMessageBox::NoButton, &parent_);
        QPushButton* save = box.addButton(QStringLiteral("&Save"), QMessageBox::AcceptRole);
        QPushButton* discard =
            box.addButton(QStringLiteral("&Discard"), QMessageBox::DestructiveRole);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(save);
        box.exec();
        if (box.clickedButton() == save)
            return SaveAnswer::kSave;
        if (box.clickedButton() == discard)
            return SaveAnswer::kDiscard;
        // Whatever is neither Save nor Discard counts as Cancel, including Escape or closing the
        // box, so dismissing the question never discards edits.
        return SaveAnswer::kCancel;
    }

    ChangedAnswer AskChanged(const QString& name) override {
        QMessageBox box(QMessageBox::Question, Title(),
                        QStringLiteral("%1 was changed by another program. Keep your edits here, "
                                       "or read the file again and lose them?")
                            .arg(name),
                        QMessageBox::NoButton, &parent_);
        // As the only button with the reject role, this one is also what Escape and closing the
        // box press. Dismissing the question therefore keeps the edits; with another role for it,
        // that would no longer hold.
        QPushButton* keep =
            box.addButton(QStringLiteral("&Keep My Edits"), QMessageBox::RejectRole);
        box.addButton(QStringLiteral("&Read Again"), QMessageBox::DestructiveRole);
        box.setDefaultButton(keep);
        box.exec();
        return box.clickedButton() == keep ? ChangedAnswer::kKeepMine : ChangedAnswer::kReadAgain;
    }

    void Warning(const QString& text) override { QMessageBox::warning(&parent_, Title(), text); }

private:
    static QString Title() { return CoreText(kApplicationTitle); }

    // Held by reference: the parent must outlive this object.
    QWidget& parent_;
};

}  // namespace

// The caller owns the result and must drop it before parent is destroyed.
std::unique_ptr<SourceDialogs> QtSourceDialogs(QWidget& parent) {
    return std::make_unique<QtDialogs>(parent);
}

}  // namespace torvex::windows
