// "Torvex Source": the program written where it runs. A QScintilla editor with the core's
// colours, Assemble (F7) through the panel's own load path, the last load's complaints and
// warnings marked at their lines, the line being run highlighted as the machine stops, steps
// and runs, breakpoints by line shared with the memory window, and saving that never loses
// work. What each of these means is the core's (src/source); the window draws it.
#pragma once

#include <QMainWindow>
#include <QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "console/Console.h"
#include "processor/Lamp.h"
#include "source/Markers.h"
#include "source/SourceText.h"
#include "windows/FramePacer.h"
#include "windows/SourceDialogs.h"

class QAction;
class QFileSystemWatcher;
class QLabel;
class QsciScintilla;

namespace torvex::windows {

class SourceLexer;

class SourceWindow final : public QMainWindow,
                           private LampObserver,
                           private MemoryObserver,
                           private MessageListObserver,
                           private BreakpointObserver {
    Q_OBJECT

public:
    // The name of a source never saved.
    static constexpr const char* kUntitled = "untitled";

    // dialogs: none means Qt's own.
    explicit SourceWindow(console::Console& console,
                          std::unique_ptr<SourceDialogs> dialogs = nullptr,
                          QWidget* parent = nullptr);
    ~SourceWindow() override;

    // The questions asked from now on (a test's answers).
    void SetDialogs(std::unique_ptr<SourceDialogs> dialogs) { dialogs_ = std::move(dialogs); }

    // An empty, untitled source; false when the user kept the edits of the one shown.
    bool NewSource();
    // The file at path read into the window, as the assembler reads it; false when the user
    // kept the edits of the one shown, or it could not be read (and was warned of).
    bool OpenSource(const QString& path);
    // The whole path of the source shown; empty while it is untitled.
    const QString& Path() const { return path_; }
    // Its name without the folder, or "untitled".
    QString FileName() const;

    // Reset Assembler, then the text from line 1, as Reload does: F7.
    console::Load Assemble();
    // A load by the panel's Open or Reload of the file at path: the markers and the line run
    // are the window's again when it is the source shown, unedited since it was read.
    void FileLoaded(const QString& path);

    // Ctrl+S and Save As; false when nothing was saved.
    bool Save();
    bool SaveAs();
    // Before the edits would be lost: "Save changes to NAME?". True when there are none, or
    // they were saved or discarded (the text is then the file's again, or empty); false when
    // the user cancelled or the save failed.
    bool MayDiscard();

    // Shows the line of the message at index in the console's list (a Messages row).
    bool ShowMessage(std::size_t index);
    // F8 and Shift+F8: the cursor to the next or previous marked line.
    void GoToMarker(bool backwards);
    // F9 and a click in the margin: the breakpoint on the first word the line (from 0) stored.
    void ToggleBreakpointAt(int line);

    // The line (from 0) highlighted as the one being run, or -1.
    int RunLine() const { return runLine_; }
    // The status line: the line being run, or what the last command said.
    QString Status() const;
    // The lines (from 0) showing a marker of kind, or a breakpoint.
    std::vector<int> MarkedLines(source::MarkerKind kind) const;
    std::vector<int> BreakpointLines() const;
    // The texts shown on hover at a line (from 0), one a line.
    QString MarkerText(int line) const;

    QsciScintilla& Editor() const { return *editor_; }
    SourceLexer& Lexer() const { return *lexer_; }
    QAction& AssembleAction() const { return *assemble_; }
    const FramePacer& Pacer() const { return pacer_; }
    // Whether the window follows the machine now (only while shown).
    bool Following() const { return !lamps_.empty(); }

signals:
    // Assemble loaded the text: the panel's windows show the load.
    void Assembled();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Shown {
        int handle;  // the margin marker's, which moves with the line as it is edited
        source::MarkerKind kind;
        QString text;
        std::size_t message;
    };

    void BuildActions();
    void SetText(const std::string& content, const source::SourceForm& form);
    bool ReadFile(const QString& path, std::string& content, source::SourceForm& form,
                  bool warn = true);
    bool WriteFile(const QString& path);
    std::string Bytes() const;
    void ShowTitle();
    void ChangedOnDisk();
    void WatchFile();

    // The last load is the text shown (or no longer is): its words' lines are kept as markers
    // that move with the editing.
    void Link();
    void Unlink();
    int CurrentLine(int loadLine) const;  // -1: the line is gone
    int LoadLineAt(int line) const;       // 0: no line of the load stored a word there
    void ShowMarkers();
    void ShowBreakpoints();
    void ClearMarks();
    void Flush();
    void ShowStatus();
    void Follow(bool on);
    void ShowHover(int position, int x, int y);
    void ApplyColours();

    void LampChanged(const Lamp&) override { pacer_.Request(); }
    void WordChanged(int) override { pacer_.Request(); }
    void MessagesAdded(std::size_t) override { ShowMarkers(); }
    void MessagesCleared() override { ShowMarkers(); }
    void BreakpointsChanged() override { ShowBreakpoints(); }

    console::Console& console_;
    std::unique_ptr<SourceDialogs> dialogs_;
    QsciScintilla* editor_ = nullptr;
    SourceLexer* lexer_ = nullptr;
    QLabel* status_ = nullptr;
    QAction* assemble_ = nullptr;
    QFileSystemWatcher* watcher_ = nullptr;
    QString path_;
    source::SourceForm form_;
    std::string onDisk_;  // the file's bytes as last read or written here

    bool linked_ = false;
    std::map<int, int> anchors_;  // a load line that stored a word, and its marker's handle
    std::vector<Shown> shown_;
    int runLine_ = -1;
    QString runStatus_;

    std::vector<LampAttachment> lamps_;
    MemoryAttachment memoryWatch_;
    Attachment<MessageListObserver> messagesWatch_;
    Attachment<BreakpointObserver> breakpointsWatch_;
    FramePacer pacer_;
};

}  // namespace torvex::windows
