// The file commands' dialogs as Qt shows them: QFileDialog for Open and Save As, which share
// the folder last chosen, and QMessageBox for the messages.
#pragma once

#include <QStringList>

#include "panel/Dialogs.h"

class QWidget;

namespace torvex::panel {

// The file filter as the file commands give it: pairs of shown text and pattern.
inline const QString kAsmFilter = QStringLiteral("Asm Files (*.ASM)|*.asm|All Files (*.*)|*.*");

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
