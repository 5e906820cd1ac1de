// The file commands' dialogs as Qt shows them: QFileDialog for Open and Save As, which share
// the folder last chosen, and QMessageBox for the messages.
#pragma once

#include <QStringList>

#include "panel/Dialogs.h"

class QWidget;

namespace torvex::panel {

// The file filters as the file commands give them: pairs of shown text and pattern. Save As
// keeps the Asm filter; Open offers sources and memory images apart, so that an image saved
// under another ending is not hidden, either case matching.
inline const QString kAsmFilter = QStringLiteral("Asm Files (*.ASM)|*.asm|All Files (*.*)|*.*");
inline const QString kOpenFilter = QStringLiteral(
    "Sources (*.asm *.ASM)|*.asm *.ASM|Memory images (*.img *.IMG)|*.img *.IMG|All files|*");

// The filter as Qt's name filters, each showing its text: "Asm Files (*.ASM)" and
// "All Files (*.*)". "*.*" matches every file, as it always has, names without a dot included.
QStringList QtNameFilters(const QString& filter);

class QtDialogs final : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent);

    std::optional<QString> ShowOpen(const QString& title) override;
    std::optional<QString> ShowSave(const QString& title, const QString& proposedName) override;
    void Warning(const QString& text) override;
    void FileErrors(const QString& report) override;
    void WarningAbout(const QString& file, const QString& text) override;
    void FileErrorsOf(const QString& file, const QString& report) override;
    Answer Question(const QString& text) override;

private:
    std::optional<QString> Show(bool forSaving, const QString& title, const QString& name);

    QWidget* parent_;
    QString folder_;  // of the last file chosen
};

}  // namespace torvex::panel
