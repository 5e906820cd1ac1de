#include "panel/FileCommands.h"

#include <sys/stat.h>

#include <QFileInfo>
#include <optional>
#include <utility>

#include "assembler/KeptReports.h"
#include "console/FileSession.h"
#include "fileio/SourceFile.h"
#include "memfile/SaveMemoryImage.h"
#include "messages/LoadRecorder.h"
#include "messages/SaveNote.h"
#include "panel/FileErrorsText.h"
#include "panel/SystemNames.h"

namespace torvex::panel {

namespace {

QString SystemText(const std::string& text) {
    return QString::fromLocal8Bit(text);
}

// Any file there counts, hidden ones included, so that nothing is replaced unasked; a folder
// is not a file to replace, and writing to it fails with its reason.
bool FileExists(const QString& name) {
    struct stat status {};
    return ::stat(SystemName(name).c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

QString FromCore(const std::string& text) {
    return QString::fromStdString(text);
}

// The name a message gives a file: without its folder, as the system's bytes.
std::string ShownName(const QString& name) {
    return SystemName(QFileInfo(name).fileName());
}

// The dialogs' titles and the proposed name are the core's, the browser's too.
QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

FileCommands::FileCommands(Memory& memory, Assembler& assembler, MessageList& messages,
                           Dialogs& dialogs, fileio::FileOutput& output)
    : memory_(memory),
      assembler_(assembler),
      messages_(messages),
      dialogs_(dialogs),
      output_(output) {}

void FileCommands::Mem_Read_Click() {
    assembler_.ClearLoadErrors();
    const std::optional<QString> chosen = dialogs_.ShowOpen(FromView(console::kOpenTitle));
    if (!chosen)
        return;
    Load(*chosen, Named::kChosen);
}

void FileCommands::OpenFile(const QString& name) {
    assembler_.ClearLoadErrors();
    Load(name, Named::kNamed);
}

void FileCommands::Load(const QString& name, Named named) {
    CurrentFile_ = name;  // kept even when the file cannot be opened
    if (CurrentFile_.isEmpty())
        return;
    Assemble(CurrentFile_, false, named);
}

void FileCommands::Mem_Reload_Click() {
    if (LastRead_.isEmpty())
        return;
    assembler_.ClearLoadErrors();
    Assemble(LastRead_, true, Named::kNamed);
}

void FileCommands::Mem_ResetAssembler_Click() {
    assembler_.Reset();
}

void FileCommands::SetBeforeLoad(std::function<void(const std::string&, bool)> hook) {
    beforeLoad_ = std::move(hook);
}

void FileCommands::SetLoadObserver(std::function<void(const QString& summary)> observer) {
    loadObserver_ = std::move(observer);
}

void FileCommands::SetSaveObserver(std::function<void(const QString& note)> observer) {
    saveObserver_ = std::move(observer);
}

void FileCommands::Warn(const QString& name, Named named, const QString& text) {
    if (named == Named::kNamed)
        dialogs_.WarningAbout(name, text);
    else
        dialogs_.Warning(text);
}

void FileCommands::Assemble(const QString& name, bool reset, Named named) {
    int first = assembler_.LocationCounter();
    std::uint64_t storedBefore = assembler_.WordsStored();
    // The first line is the first change to memory: the history keeps what was there.
    bool begun = false;
    const bool reload = reset;
    const auto beginOnce = [&] {
        if (begun)
            return;
        begun = true;
        if (beforeLoad_)
            beforeLoad_(ShownName(name), reload);
    };
    const auto resetOnce = [&] {
        if (!reset)
            return;
        reset = false;
        assembler_.Reset();
        messages_.Clear();  // Reload starts afresh, and so do its messages
        first = 0;
        storedBefore = 0;
    };
    const std::string shown = ShownName(name);
    LoadRecorder recorder(assembler_, memory_, messages_, shown);
    // Regular files only: a pipe with no writer would hold the window, a device never end.
    const fileio::SourceRead read = fileio::ReadSourceLines(
        SystemName(name),
        [&](std::string_view line) {
            beginOnce();
            resetOnce();
            recorder.AssembleLine(line);
        },
        fileio::SourceKind::kRegularFile);
    const QString failure = SystemText(read.status.Text());
    if (!read.opened) {
        messages_.Add({MessageKind::kNotice, shown, 0, {}, read.status.Text(), -1});
        messages_.Publish();
        Warn(name, named, failure);
        return;
    }
    resetOnce();  // an empty file resets too
    LastRead_ = name;
    if (!read.status.ok())
        messages_.Add({MessageKind::kNotice, shown, 0, {}, read.status.Text(), -1});
    const std::string summary = recorder.Finish(first, assembler_.WordsStored() - storedBefore);
    if (!read.status.ok())
        Warn(name, named, failure);  // the lines before it are in memory
    if (loadObserver_)
        loadObserver_(FromCore(summary));
    if (assembler_.LoadErrors().empty())
        return;
    QString report = FileErrorsReport(assembler_.LoadErrors());
    // A long report is cut short in the assembler, so that the box appears at once.
    if (const std::uint64_t omitted = assembler_.OmittedComplaints(); omitted != 0)
        report += NameFromSystem(OmittedReportsLine(omitted, ShownName(name))) + QLatin1Char('\n');
    if (named == Named::kNamed)
        dialogs_.FileErrorsOf(name, report);
    else
        dialogs_.FileErrors(report);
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
    const QString proposed =
        CurrentFile_.isEmpty() ? FromView(console::kProposedName) : CurrentFile_;
    for (;;) {
        const std::optional<QString> chosen =
            dialogs_.ShowSave(FromView(console::kSaveTitle), proposed);
        if (!chosen)
            return;
        if (FileExists(*chosen) &&
            dialogs_.Question(QStringLiteral("Replace existing file - ") + *chosen +
                              QLatin1Char('?')) != Dialogs::Answer::kYes)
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
    // Never a file the user did not choose: such a name would make one beside the one meant.
    struct stat status {};
    if (HoldsLostBytes(name) && ::stat(SystemName(name).c_str(), &status) != 0) {
        dialogs_.Warning(name + QStringLiteral(": ") + QString::fromUtf8(memfile::kNameLostBytes));
        return false;
    }
    bool kept = false;
    const fileio::Status result = memfile::SaveMemoryImage(
        SystemName(name), memory_, memfile::Backup::kKeepSource, output_, &kept);
    if (!result.ok()) {
        dialogs_.Warning(SystemText(result.Text()));
        return false;
    }
    const std::string note = SaveNote(ShownName(name), kept);
    messages_.Add({MessageKind::kNotice, {}, 0, {}, note, -1});  // the note names the file
    messages_.Publish();
    if (saveObserver_)
        saveObserver_(FromCore(note));
    return true;
}

}  // namespace torvex::panel
