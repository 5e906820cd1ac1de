#include "panel/FileCommands.h"

#include <QFile>
#include <QFileInfo>
#include <optional>

#include "fileio/SourceFile.h"
#include "panel/FileErrorsText.h"

namespace torvex::panel {

namespace {

std::string SystemName(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

QString SystemText(const std::string& text) {
    return QString::fromLocal8Bit(text);
}

// Any file there counts, hidden ones included, so that nothing is replaced unasked; a folder
// is not a file to replace, and writing to it fails with its reason.
bool FileExists(const QString& name) {
    const QFileInfo info(name);
    return info.exists() && !info.isDir();
}

}  // namespace

FileCommands::FileCommands(Memory& memory, Assembler& assembler, Dialogs& dialogs,
                           fileio::FileOutput& output)
    : memory_(memory), assembler_(assembler), dialogs_(dialogs), output_(output) {}

void FileCommands::Mem_Read_Click() {
    assembler_.ClearLoadErrors();
    const std::optional<QString> chosen = dialogs_.ShowOpen(QStringLiteral("Open *.ASM File"));
    if (!chosen)
        return;
    CurrentFile_ = *chosen;  // kept even when the file cannot be opened
    if (CurrentFile_.isEmpty())
        return;
    // Regular files only: a pipe with no writer would hold the window, a device never end.
    const fileio::SourceRead read = fileio::ReadSourceLines(
        SystemName(CurrentFile_), [this](std::string_view line) { assembler_.AssembleLine(line); },
        fileio::SourceKind::kRegularFile);
    if (!read.opened) {
        dialogs_.Warning(SystemText(read.status.Text()));
        return;
    }
    if (!read.status.ok())
        dialogs_.Warning(SystemText(read.status.Text()));  // the lines before it are in memory
    if (!assembler_.LoadErrors().empty())
        dialogs_.FileErrors(FileErrorsReport(assembler_.LoadErrors()));
}

void FileCommands::Mem_Save_Click() {
    if (CurrentFile_.isEmpty()) {
        Mem_SaveAs_Click();
        return;
    }
    // No question here, so a source opened from this name is kept as NAME~.
    WriteImage(CurrentFile_);
}

void FileCommands::Mem_SaveAs_Click() {
    // "Temp.asm" is only proposed, never stored: a cancelled Save As leaves no name that a
    // later Save would write to unasked.
    const QString proposed = CurrentFile_.isEmpty() ? QStringLiteral("Temp.asm") : CurrentFile_;
    for (;;) {
        const std::optional<QString> chosen =
            dialogs_.ShowSave(QStringLiteral("Save *.ASM File"), proposed);
        if (!chosen)
            return;
        if (FileExists(*chosen) &&
            dialogs_.Question(QStringLiteral("Replace existing file - ") + *chosen +
                              QLatin1Char('?')) != Dialogs::Answer::Yes)
            continue;  // No, like Cancel, asks for a name again
        if (chosen->isEmpty())
            return;
        // Enter, Enter replaces a source as quickly as Save does, so it is kept as well.
        if (WriteImage(*chosen))
            CurrentFile_ = *chosen;
        return;
    }
}

bool FileCommands::WriteImage(const QString& name) {
    const fileio::Status result =
        memfile::SaveMemoryImage(SystemName(name), memory_, memfile::Backup::kKeepSource, output_);
    if (!result.ok())
        dialogs_.Warning(SystemText(result.Text()));
    return result.ok();
}

}  // namespace torvex::panel
