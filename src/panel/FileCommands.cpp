#include "panel/FileCommands.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <utility>

#include "drawing/OctalString.h"
#include "fileio/SourceFile.h"
#include "memfile/SaveMemoryImage.h"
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

// "sum.asm: 6 words at 000-005, no complaints". Words past 377 all went into 377.
QString LoadSummary(const QString& file, std::uint64_t words, int first, std::uint64_t complaints) {
    QString text = file + QStringLiteral(": ");
    if (words == 0) {
        text += QStringLiteral("no words");
    } else {
        const int last = static_cast<int>(std::min<std::uint64_t>(
            static_cast<std::uint64_t>(first) + words - 1, kMemorySize - 1));
        text += words == 1 ? QStringLiteral("1 word") : QStringLiteral("%1 words").arg(words);
        text += QStringLiteral(" at ") + drawing::OctalString(first);
        if (last != first)
            text += QLatin1Char('-') + drawing::OctalString(last);
    }
    if (complaints == 0)
        return text + QStringLiteral(", no complaints");
    return text + (complaints == 1 ? QStringLiteral(", 1 complaint")
                                   : QStringLiteral(", %1 complaints").arg(complaints));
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
    Load(*chosen);
}

void FileCommands::OpenFile(const QString& name) {
    assembler_.ClearLoadErrors();
    Load(name);
}

void FileCommands::Load(const QString& name) {
    CurrentFile_ = name;  // kept even when the file cannot be opened
    if (CurrentFile_.isEmpty())
        return;
    Assemble(CurrentFile_, false);
}

void FileCommands::Mem_Reload_Click() {
    if (LastRead_.isEmpty())
        return;
    assembler_.ClearLoadErrors();
    Assemble(LastRead_, true);
}

void FileCommands::Mem_ResetAssembler_Click() {
    assembler_.Reset();
}

void FileCommands::SetLoadObserver(std::function<void(const QString& summary)> observer) {
    loadObserver_ = std::move(observer);
}

void FileCommands::Assemble(const QString& name, bool reset) {
    int first = assembler_.LocationCounter();
    std::uint64_t storedBefore = assembler_.WordsStored();
    const auto resetOnce = [&] {
        if (!reset)
            return;
        reset = false;
        assembler_.Reset();
        first = 0;
        storedBefore = 0;
    };
    // Regular files only: a pipe with no writer would hold the window, a device never end.
    const fileio::SourceRead read = fileio::ReadSourceLines(
        SystemName(name),
        [&](std::string_view line) {
            resetOnce();
            assembler_.AssembleLine(line);
        },
        fileio::SourceKind::kRegularFile);
    if (!read.opened) {
        dialogs_.Warning(SystemText(read.status.Text()));
        return;
    }
    resetOnce();  // an empty file resets too
    LastRead_ = name;
    if (!read.status.ok())
        dialogs_.Warning(SystemText(read.status.Text()));  // the lines before it are in memory
    if (loadObserver_) {
        loadObserver_(LoadSummary(QFileInfo(name).fileName(),
                                  assembler_.WordsStored() - storedBefore, first,
                                  assembler_.Complaints()));
    }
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
