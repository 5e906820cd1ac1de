#include "panel/FileCommands.h"

#include <sys/stat.h>

#include <QFileInfo>
#include <optional>
#include <utility>

#include "console/FileSession.h"
#include "fileio/NamedDescriptor.h"
#include "fileio/SourceFile.h"
#include "memfile/SaveMemoryImage.h"
#include "messages/SaveNote.h"
#include "panel/FileErrorsText.h"
#include "panel/SystemNames.h"
#include "windows/CoreText.h"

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

// The name a message gives a file: without its folder, as the system's bytes.
std::string ShownName(const QString& name) {
    return SystemName(QFileInfo(name).fileName());
}

// The file on disk, line by line. Regular files only: a pipe with no writer would hold the
// window, a device never end. "-" is standard input, as torvex-asm reads it; only a file named
// on the command line may be read from whatever it is.
console::LineSource FromDisk(const std::string& name,
                             fileio::SourceKind kind = fileio::SourceKind::kRegularFile) {
    return [path = fileio::SourcePath(name), kind](const console::LineSink& line) {
        return fileio::ReadSourceLines(path, line, kind);
    };
}

}  // namespace

FileCommands::FileCommands(console::FileSession& session, Dialogs& dialogs,
                           fileio::FileOutput& output)
    : session_(session), dialogs_(dialogs), output_(output) {}

FileCommands::FileCommands(Memory& memory, Assembler& assembler, MessageList& messages,
                           Dialogs& dialogs, fileio::FileOutput& output)
    : own_(std::make_unique<console::FileSession>(memory, assembler, messages)),
      session_(*own_),
      dialogs_(dialogs),
      output_(output) {}

FileCommands::~FileCommands() = default;

QString FileCommands::CurrentFile() const {
    return NameFromSystem(session_.CurrentFile());
}

QString FileCommands::LastRead() const {
    return NameFromSystem(session_.LastRead());
}

void FileCommands::Mem_Read_Click() {
    session_.assembler().ClearLoadErrors();
    const std::optional<QString> chosen = dialogs_.ShowOpen(windows::CoreText(console::kOpenTitle));
    if (!chosen)
        return;
    const std::string name = SystemName(*chosen);
    Show(session_.Open(name, FromDisk(name)), *chosen, Named::kChosen);
}

void FileCommands::OpenFile(const QString& name) {
    const std::string file = SystemName(name);
    const fileio::SourceKind kind =
        file == "-" ? fileio::SourceKind::kAnyReadable : fileio::SourceKind::kRegularFile;
    Show(session_.Open(file, FromDisk(file, kind)), name, Named::kNamed);
}

void FileCommands::Mem_Reload_Click() {
    if (!session_.CanReload())
        return;
    const QString name = LastRead();
    Show(session_.Reload(FromDisk(session_.LastRead())), name, Named::kNamed);
}

void FileCommands::Mem_ResetAssembler_Click() {
    session_.ResetAssembler();
}

void FileCommands::SetLoadObserver(std::function<void()> observer) {
    loadObserver_ = std::move(observer);
}

void FileCommands::SetSaveObserver(std::function<void(const std::string& note)> observer) {
    saveObserver_ = std::move(observer);
}

void FileCommands::Warn(const QString& name, Named named, const QString& text) {
    if (named == Named::kNamed)
        dialogs_.WarningAbout(name, text);
    else
        dialogs_.Warning(text);
}

void FileCommands::Show(const console::Load& load, const QString& name, Named named) {
    if (name.isEmpty())
        return;  // no name: nothing was read
    if (!load.failure.empty())
        Warn(name, named, SystemText(load.failure));  // after a part-way read, the lines before
                                                      // it are in memory
    if (!load.opened)
        return;
    if (loadObserver_)
        loadObserver_();
    if (load.fileErrors.empty())
        return;
    const QString report = FileErrorsReport(load);
    if (named == Named::kNamed)
        dialogs_.FileErrorsOf(name, report);
    else
        dialogs_.FileErrors(report);
}

void FileCommands::Mem_Save_Click() {
    if (session_.CurrentFile().empty()) {
        Mem_SaveAs_Click();
        return;
    }
    // No question here, so a source opened from this name is kept as NAME~.
    WriteImage(CurrentFile());
}

void FileCommands::Mem_SaveAs_Click() {
    // "Temp.asm" is only proposed, never stored: a cancelled Save As leaves no name that a
    // later Save would write to unasked.
    const QString proposed = NameFromSystem(session_.SaveAsProposal());
    for (;;) {
        const std::optional<QString> chosen =
            dialogs_.ShowSave(windows::CoreText(console::kSaveTitle), proposed);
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
            session_.SavedAs(SystemName(*chosen));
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
        SystemName(name), session_.memory(), memfile::Backup::kKeepSource, output_, &kept);
    if (!result.ok()) {
        dialogs_.Warning(SystemText(result.Text()));
        return false;
    }
    const std::string note = SaveNote(ShownName(name), kept);
    MessageList& messages = session_.messages();
    messages.Add({MessageKind::kNotice, {}, 0, {}, note, -1});  // the note names the file
    messages.Publish();
    if (saveObserver_)
        saveObserver_(note);
    return true;
}

}  // namespace torvex::panel
