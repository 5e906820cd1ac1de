/*
 * Ties an editable assembly source to the machine that runs it. Assembling hands the editor's text
 * to the console, and Link then puts an invisible marker on each editor line that stored a word.
 * Scintilla moves markers with the text, so breakpoints and the run line find their place through
 * those anchors even after lines are inserted above them. While the window is shown, observers of
 * lamps, memory, messages and breakpoints call for redraws; hiding it drops them. On the file
 * side, onDisk_ holds the bytes last read or written, which tells an outside change from the
 * window's own save and gives Discard its text. New text enters through SetText, which unlinks the
 * load first because its line numbers belong to the old text.
 */
#include "windows/SourceWindow.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolTip>
#include <algorithm>

#include "console/PanelTexts.h"
#include "drawing/Pictures.h"
#include "fileio/LineSplitter.h"
#include "fileio/ReplaceTarget.h"
#include "fileio/SourceFile.h"
#include "source/LineBreakpoints.h"
#include "source/RunLine.h"
#include "windows/CoreText.h"
#include "windows/SourceLexer.h"

namespace torvex::windows {

namespace {

// The editor's markers. The anchors have no symbol: they only keep a loaded line's place.
enum Marker : int { kAnchor, kComplaint, kWarning, kUsedHere, kBreakpoint, kRunLine };
// The underline of a marked line's text.
enum Indicator : int { kComplaintLine = 8, kWarningLine = 9 };
constexpr int kNumberMargin = 0;
constexpr int kSymbolMargin = 1;

// Scintilla's margin masks and marker searches take a set of bits, one for each marker number:
// kBreakpoint is 4, so its bit is 16.
constexpr unsigned Bit(int marker) {
    return 1u << static_cast<unsigned>(marker);
}

// The return after the switch covers a value that is none of the enumerators.
int MarkerFor(source::MarkerKind kind) {
    switch (kind) {
        case source::MarkerKind::kComplaint:
            return kComplaint;
        case source::MarkerKind::kWarning:
            return kWarning;
        case source::MarkerKind::kUsedHere:
            return kUsedHere;
    }
    return kComplaint;
}

// Scintilla's first message parameter is unsigned, so -1 passed as it is would turn into a huge
// number. Negative values become 0 here, which means a caller that must tell "none" from 0 has to
// test before converting.
unsigned long Unsigned(int value) {
    return static_cast<unsigned long>(std::max(0, value));
}

// Tests UTF-16 units: U+00E9 fits, U+20AC does not, and neither does a character outside the basic
// plane, since its surrogates are above 0xFF. Empty text fits.
bool FitsLatin1(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() <= 0xFF; });
}

void ClearUnderlines(QsciScintilla& editor) {
    for (const int indicator : {kComplaintLine, kWarningLine}) {
        // The clear message acts on the current indicator, so each one is selected before its
        // range, the whole document, is cleared.
        editor.SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, Unsigned(indicator));
        editor.SendScintilla(QsciScintillaBase::SCI_INDICATORCLEARRANGE, 0UL,
                             editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
    }
}

// The lines (from 0) that hold one of the markers in mask.
std::vector<int> LinesWith(const QsciScintilla& editor, unsigned mask) {
    std::vector<int> lines;
    // The search includes its starting line, so it goes on from line + 1; from line itself it
    // would find the same line for ever. It returns -1 when nothing is left. The result is in
    // ascending order, and a line holding several of the markers appears once.
    for (int line = editor.markerFindNext(0, mask); line >= 0;
         line = editor.markerFindNext(line + 1, mask))
        lines.push_back(line);
    return lines;
}

bool IsDark(const QPalette& palette) {
    // Lightness runs from 0 to 255, so 128 splits it in the middle: a white base gives 255 and
    // counts as light.
    return palette.color(QPalette::Base).lightness() < 128;
}

}  // namespace

// The pacer's callback, Flush, uses editor_ and status_, which are null until the body below has
// made them. pacer_ is declared last in the class and so is destroyed first, while the members
// Flush reads still exist.
SourceWindow::SourceWindow(console::Console& console, std::unique_ptr<SourceDialogs> dialogs,
                           QWidget* parent)
    : QMainWindow(parent),
      console_(console),
      dialogs_(std::move(dialogs)),
      pacer_([this] { Flush(); }, *this) {
    if (!dialogs_)
        dialogs_ = QtSourceDialogs(*this);
    setWindowIcon(drawing::LampIcon());
    setObjectName(QStringLiteral("SourceWindow"));

    editor_ = new QsciScintilla(this);
    editor_->setObjectName(QStringLiteral("SourceEditor"));
    editor_->setAccessibleName(QStringLiteral("Source"));
    // The editor holds UTF-8 whatever the file's encoding is, so Scintilla's positions count UTF-8
    // bytes. The file's own encoding is kept in form_ and applied in Bytes.
    editor_->setUtf8(true);
    editor_->setEolMode(QsciScintilla::EolUnix);
    lexer_ = new SourceLexer(editor_);
    editor_->setLexer(lexer_);
    editor_->setMarginType(kNumberMargin, QsciScintilla::NumberMargin);
    // The width is that of the given text, five digits.
    editor_->setMarginWidth(kNumberMargin, QStringLiteral("00000"));
    editor_->setMarginLineNumbers(kNumberMargin, true);
    editor_->setMarginType(kSymbolMargin, QsciScintilla::SymbolMargin);
    editor_->setMarginWidth(kSymbolMargin, 18);
    editor_->setMarginSensitivity(kSymbolMargin, true);
    // With both margins sensitive, a click on the line number toggles the breakpoint as a click on
    // the symbol does.
    editor_->setMarginSensitivity(kNumberMargin, true);
    editor_->setMarginMarkerMask(kNumberMargin, 0);
    // The bits are 2 + 4 + 8 + 16 = 30. kRunLine stays out of the mask because a Background marker
    // is meant to tint the line's text area, not to draw a symbol in the margin.
    editor_->setMarginMarkerMask(
        kSymbolMargin,
        static_cast<int>(Bit(kComplaint) | Bit(kWarning) | Bit(kUsedHere) | Bit(kBreakpoint)));
    editor_->markerDefine(QsciScintilla::Invisible, kAnchor);
    editor_->markerDefine(QsciScintilla::RightTriangle, kComplaint);
    editor_->markerDefine(QsciScintilla::RightTriangle, kWarning);
    editor_->markerDefine(QsciScintilla::SmallRectangle, kUsedHere);
    editor_->markerDefine(QsciScintilla::Circle, kBreakpoint);
    editor_->markerDefine(QsciScintilla::Background, kRunLine);
    // Scintilla leaves indicators from 8 up to the application and the lower ones to lexers, so
    // these two do not collide with a lexer's.
    editor_->indicatorDefine(QsciScintilla::SquiggleIndicator, kComplaintLine);
    editor_->indicatorDefine(QsciScintilla::SquiggleIndicator, kWarningLine);
    editor_->setCaretLineVisible(true);
    editor_->setAutoIndent(true);
    editor_->setIndentationsUseTabs(false);
    editor_->setTabWidth(8);
    // The time is in milliseconds. Scintilla sends no dwell notices until one is set, so without
    // this line ShowHover would not be called.
    editor_->SendScintilla(QsciScintillaBase::SCI_SETMOUSEDWELLTIME, 400UL);
    connect(editor_, &QsciScintilla::marginClicked, this,
            [this](int, int line, Qt::KeyboardModifiers) { ToggleBreakpointAt(line); });
    connect(editor_, &QsciScintilla::modificationChanged, this, [this] { ShowTitle(); });
    connect(editor_, &QsciScintillaBase::SCN_DWELLSTART, this,
            [this](int position, int x, int y) { ShowHover(position, x, y); });
    connect(editor_, &QsciScintillaBase::SCN_DWELLEND, this, [] { QToolTip::hideText(); });
    setCentralWidget(editor_);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("SourceStatus"));
    statusBar()->addWidget(status_, 1);

    watcher_ = new QFileSystemWatcher(this);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, [this] { ChangedOnDisk(); });

    BuildActions();
    // Both calls use what was made above: ApplyColours needs the editor and the lexer, ShowTitle
    // asks the editor whether it is modified.
    ApplyColours();
    ShowTitle();
    resize(640, 600);
}

SourceWindow::~SourceWindow() = default;

void SourceWindow::BuildActions() {
    // The window is the context of each connection, so a slot cannot run once the window is gone.
    // The action is returned so that Assemble can be kept and put on the toolbar as well.
    const auto add = [this](QMenu* menu, const char* name, const QString& text,
                            const QKeySequence& keys, auto&& slot) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    add(file, "Source_New", QLatin1Char('&') + CoreText(console::kNewSource), QKeySequence::New,
        [this] { NewSource(); });
    add(file, "Source_Save", QStringLiteral("&Save"), QKeySequence::Save, [this] { Save(); });
    add(file, "Source_SaveAs", QStringLiteral("Save &As..."), QKeySequence::SaveAs,
        [this] { SaveAs(); });
    file->addSeparator();
    add(file, "Source_Close", QStringLiteral("&Close"), QKeySequence::Close, [this] { close(); });

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    add(edit, "Source_Undo", QStringLiteral("&Undo"), QKeySequence::Undo,
        [this] { editor_->undo(); });
    add(edit, "Source_Redo", QStringLiteral("&Redo"), QKeySequence::Redo,
        [this] { editor_->redo(); });
    edit->addSeparator();
    add(edit, "Source_Find", QStringLiteral("&Find..."), QKeySequence::Find, [this] {
        bool ok = false;
        const QString what =
            QInputDialog::getText(this, QStringLiteral("Find"), QStringLiteral("Find:"),
                                  QLineEdit::Normal, editor_->selectedText(), &ok);
        // The flags are: no regular expression, no case match, no whole words, wrap at the end,
        // search forward. The editor remembers them, and Find Next repeats this search.
        if (ok && !what.isEmpty() && !editor_->findFirst(what, false, false, false, true, true))
            status_->setText(QStringLiteral("\"%1\" is not in the source").arg(what));
    });
    add(edit, "Source_FindNext", QStringLiteral("Find &Next"), QKeySequence(Qt::Key_F3),
        [this] { editor_->findNext(); });
    add(edit, "Source_GoToLine", QStringLiteral("&Go to Line..."),
        QKeySequence(Qt::CTRL | Qt::Key_G), [this] {
            int line = 0, index = 0;
            editor_->getCursorPosition(&line, &index);
            bool ok = false;
            const int chosen =
                QInputDialog::getInt(this, QStringLiteral("Go to Line"), QStringLiteral("Line:"),
                                     line + 1, 1, std::max(1, editor_->lines()), 1, &ok);
            if (ok) {
                editor_->setCursorPosition(chosen - 1, 0);
                editor_->ensureLineVisible(chosen - 1);
            }
        });

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    add(view, "Source_ZoomIn", QStringLiteral("Zoom &In"), QKeySequence::ZoomIn,
        [this] { editor_->zoomIn(); });
    add(view, "Source_ZoomOut", QStringLiteral("Zoom &Out"), QKeySequence::ZoomOut,
        [this] { editor_->zoomOut(); });
    add(view, "Source_ZoomReset", QStringLiteral("&Actual Size"),
        QKeySequence(Qt::CTRL | Qt::Key_0), [this] { editor_->zoomTo(0); });

    QMenu* program = menuBar()->addMenu(QStringLiteral("&Program"));
    assemble_ = add(program, "Source_Assemble", QLatin1Char('&') + CoreText(console::kAssemble),
                    QKeySequence(Qt::Key_F7), [this] { Assemble(); });
    assemble_->setToolTip(CoreText(console::kAssembleTip) + QStringLiteral(" (F7)"));
    add(program, "Source_NextMarker", QStringLiteral("&Next Message"), QKeySequence(Qt::Key_F8),
        [this] { GoToMarker(false); });
    add(program, "Source_PreviousMarker", QStringLiteral("&Previous Message"),
        QKeySequence(Qt::SHIFT | Qt::Key_F8), [this] { GoToMarker(true); });
    add(program, "Source_ToggleBreakpoint", QStringLiteral("Toggle &Breakpoint"),
        QKeySequence(Qt::Key_F9), [this] {
            int line = 0, index = 0;
            editor_->getCursorPosition(&line, &index);
            ToggleBreakpointAt(line);
        });

    QToolBar* tools = addToolBar(QStringLiteral("Source"));
    tools->setObjectName(QStringLiteral("SourceTools"));
    tools->setMovable(false);
    tools->addAction(assemble_);
}

QString SourceWindow::FileName() const {
    return path_.isEmpty() ? QString::fromLatin1(kUntitled) : QFileInfo(path_).fileName();
}

// Qt replaces the [*] in the title with its modified mark, or with nothing, according to
// setWindowModified. Without the placeholder the mark could not appear.
void SourceWindow::ShowTitle() {
    setWindowTitle(CoreText(console::kSourceWindowTitle) +
                   QStringLiteral(" - %1[*]").arg(FileName()));
    setWindowModified(editor_->isModified());
}

bool SourceWindow::NewSource() {
    if (!MayDiscard())
        return false;
    // The path is cleared first, so WatchFile only drops the old file and SetText shows the
    // untitled name. With onDisk_ empty, a later Discard brings back an empty text.
    path_.clear();
    WatchFile();
    onDisk_.clear();
    SetText({}, {});
    return true;
}

// The file is read into locals, so one that cannot be read leaves path_ and onDisk_ as they were.
// path_ is set before SetText, which ends by showing the title.
bool SourceWindow::OpenSource(const QString& path) {
    if (!MayDiscard())
        return false;
    std::string content;
    source::SourceForm form;
    if (!ReadFile(path, content, form))
        return false;
    path_ = path;
    onDisk_ = content;
    SetText(content, form);
    WatchFile();
    return true;
}

bool SourceWindow::ReadFile(const QString& path, std::string& content, source::SourceForm& form,
                            bool warn) {
    // The reader the assembler reads through: its bound, its refusal of what is no file.
    fileio::SourceReader reader;
    const std::string name = QFile::encodeName(path).toStdString();
    fileio::SourceRead read = reader.Open(name, fileio::SourceKind::kRegularFile);
    std::string bytes;
    if (read.opened) {
        for (std::string_view chunk; reader.Read(chunk, read.status);)
            bytes.append(chunk);
    }
    // The status is tested after the loop because a read can also fail midway. content and form
    // are assigned only past this point, so the caller's values stay untouched on failure.
    if (!read.opened || !read.status.ok()) {
        if (warn)
            dialogs_->Warning(QStringLiteral("%1: %2").arg(
                QFileInfo(path).fileName(), QString::fromStdString(read.status.Text())));
        return false;
    }
    // The reader leaves out a byte-order mark; saving puts it back.
    content = reader.MarkLeftOut() ? std::string(fileio::kByteOrderMark) + bytes : bytes;
    // The form is taken from the bytes with the mark back in place, so that FormOf can see it.
    form = source::FormOf(content);
    return true;
}

// One-byte text is decoded as Latin-1, which maps each byte to the character of the same number,
// so byte E9 becomes U+00E9 and is written as E9 again.
void SourceWindow::SetText(const std::string& content, const source::SourceForm& form) {
    form_ = form;
    const std::string text = source::EditorText(content);
    Unlink();
    editor_->setText(form_.utf8
                         ? QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
                         : QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    editor_->setModified(false);
    // Without this, Undo could step back past the load into the text shown before it.
    editor_->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    ShowTitle();
}

// The text in the file's encoding, both for the assembler and for saving. A one-byte form holds
// only while each character fits: U+00E9 alone gives E9, but with U+20AC typed beside it the whole
// text becomes UTF-8 and the same letter gives C3 A9.
std::string SourceWindow::Bytes() const {
    const QString text = editor_->text();
    const QByteArray bytes = !form_.utf8 && FitsLatin1(text) ? text.toLatin1() : text.toUtf8();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// What is assembled is the text in the editor, saved or not. Link runs whatever the load's result
// is, and before the signal, so that its receivers find the window already showing the new load.
console::Load SourceWindow::Assemble() {
    const console::Load load = console_.Assemble(FileName().toStdString(), Bytes());
    Link();
    emit Assembled();
    return load;
}

// The load came from the disk, so its line numbers fit the editor only when the text is unedited.
// Comparing QFileInfo objects compares the files they refer to, so two spellings of one path
// match.
void SourceWindow::FileLoaded(const QString& path) {
    if (!path_.isEmpty() && QFileInfo(path) == QFileInfo(path_) && !editor_->isModified())
        Link();
    else
        Unlink();
}

bool SourceWindow::Save() {
    if (path_.isEmpty())
        return SaveAs();
    return WriteFile(path_);
}

bool SourceWindow::SaveAs() {
    const QString proposed = path_.isEmpty() ? CoreText(console::kUntitledSource) : path_;
    const std::optional<QString> chosen = dialogs_->SaveName(proposed);
    if (!chosen || chosen->isEmpty())
        return false;
    QString path = *chosen;
    // A name without a suffix gets one: "loop" becomes "loop.asm", while "loop.txt" stays.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".asm");
    // path_ changes only after the write succeeded, so a failed Save As leaves the window on its
    // old file. The watch comes after the write too, because a path must exist to be watched.
    if (!WriteFile(path))
        return false;
    path_ = path;
    WatchFile();
    ShowTitle();
    return true;
}

bool SourceWindow::WriteFile(const QString& path) {
    // A character typed that the file's one-byte characters cannot hold makes it UTF-8.
    form_.utf8 = form_.utf8 || !FitsLatin1(editor_->text());
    // Bytes reads form_.utf8, so the line above must come first.
    const std::string content = source::FileText(Bytes(), form_);
    // The safe replace: the new text takes the file's place only once written whole, with its
    // owner, group and mode. The text was read from the file, so no copy of it is kept.
    fileio::ReplaceTarget target(QFile::encodeName(path).toStdString());
    fileio::Status status = target.status();
    if (status.ok())
        status = target.Replace(content, fileio::SystemFileOutput());
    if (!status.ok()) {
        dialogs_->Warning(
            QStringLiteral("%1 was not saved: %2")
                .arg(QFileInfo(path).fileName(), QString::fromStdString(status.Text())));
        return false;
    }
    // The write makes the watcher report a change. ChangedOnDisk then finds the file equal to
    // onDisk_ and leaves the editor alone.
    onDisk_ = content;
    editor_->setModified(false);
    return true;
}

// Keeps at most one path watched, the current one. Qt warns when asked to remove an empty list,
// hence the test.
void SourceWindow::WatchFile() {
    if (!watcher_->files().isEmpty())
        watcher_->removePaths(watcher_->files());
    if (!path_.isEmpty())
        watcher_->addPath(path_);
}

void SourceWindow::ChangedOnDisk() {
    // A file replaced whole is a new file: it is watched again.
    WatchFile();
    std::string content;
    source::SourceForm form;
    // Gone, or being written: a later change tells again.
    if (path_.isEmpty() || !ReadFile(path_, content, form, false) || content == onDisk_)
        return;  // what this window wrote, or nothing new
    // Taken before the question, so keeping one's own text is not asked about again for the same
    // contents, and a later Discard starts from the newer bytes.
    onDisk_ = content;
    if (editor_->isModified() &&
        dialogs_->AskChanged(FileName()) == SourceDialogs::ChangedAnswer::kKeepMine)
        return;
    int line = 0, index = 0;
    editor_->getCursorPosition(&line, &index);
    SetText(content, form);
    editor_->setCursorPosition(std::min(line, editor_->lines() - 1), 0);
}

// Runs before anything that replaces the text or closes the window. An untitled source takes the
// Save As path from here, so cancelling the file name also returns false and stops the caller.
bool SourceWindow::MayDiscard() {
    if (!editor_->isModified())
        return true;
    switch (dialogs_->AskSave(FileName())) {
        case SourceDialogs::SaveAnswer::kSave:
            return Save();
        case SourceDialogs::SaveAnswer::kDiscard:
            // Putting the text back also clears the modified flag, so the same edits are not asked
            // about a second time.
            SetText(onDisk_, form_);
            return true;
        case SourceDialogs::SaveAnswer::kCancel:
            return false;
    }
    return false;
}

void SourceWindow::closeEvent(QCloseEvent* event) {
    if (!MayDiscard()) {
        // An ignored close event keeps the window open.
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// The markers of a load

void SourceWindow::Link() {
    // Clears what an earlier load left. linked_ is set after it, since Unlink resets it, and
    // before the Show calls, which do nothing useful while it is false.
    Unlink();
    linked_ = true;
    const source::LineMap& lines = console_.files().LoadLines();
    for (int address = 0; address < kMemorySize; ++address) {
        const int line = lines.StoredBy(address);
        if (line == 0 || anchors_.contains(line) || line > editor_->lines())
            continue;
        anchors_[line] = editor_->markerAdd(line - 1, kAnchor);
    }
    ShowMarkers();
    ShowBreakpoints();
    Flush();
}

// The anchor map and the anchor markers go together, since a handle without its marker finds no
// line. Likewise runLine_ returns to -1 as ClearMarks removes the highlight: Flush redraws only
// when runLine_ changes, so a stale value would leave the line without its tint.
void SourceWindow::Unlink() {
    linked_ = false;
    anchors_.clear();
    ClearMarks();
    editor_->markerDeleteAll(kAnchor);
    runLine_ = -1;
    runStatus_.clear();
    ShowStatus();
}

void SourceWindow::ClearMarks() {
    for (const int marker : {kComplaint, kWarning, kUsedHere, kRunLine})
        editor_->markerDeleteAll(marker);
    ClearUnderlines(*editor_);
    shown_.clear();
}

int SourceWindow::CurrentLine(int loadLine) const {
    const auto anchor = anchors_.find(loadLine);
    if (anchor == anchors_.end())
        return -1;
    return static_cast<int>(editor_->SendScintilla(QsciScintillaBase::SCI_MARKERLINEFROMHANDLE,
                                                   Unsigned(anchor->second)));
}

// The reverse of CurrentLine, by asking for the present line of each anchor. Deleting a line break
// can bring two anchors onto one line; the map is in ascending order, so the lower load line wins.
// 0 can mean "none" because load lines start at 1.
int SourceWindow::LoadLineAt(int line) const {
    for (const auto& [loadLine, handle] : anchors_) {
        if (editor_->SendScintilla(QsciScintillaBase::SCI_MARKERLINEFROMHANDLE, Unsigned(handle)) ==
            line)
            return loadLine;
    }
    return 0;
}

void SourceWindow::ShowMarkers() {
    if (!linked_)
        return;
    // Rebuilt from nothing each time, so calling this again leaves no duplicates. The anchors and
    // the run line's highlight are not touched.
    editor_->markerDeleteAll(kComplaint);
    editor_->markerDeleteAll(kWarning);
    editor_->markerDeleteAll(kUsedHere);
    ClearUnderlines(*editor_);
    shown_.clear();
    const std::vector<source::Marker> markers =
        source::MarkersOf(console_.messages(), console_.files().LoadMessages(),
                          console_.files().LoadLines(), console_.processor().memory);
    for (const source::Marker& m : markers) {
        const int line = m.line - 1;
        if (line >= editor_->lines())
            continue;
        shown_.push_back({editor_->markerAdd(line, MarkerFor(m.kind)), m.kind,
                          QString::fromStdString(m.text), m.message});
        // The line's text from its first non-blank, underlined.
        const long from =
            editor_->SendScintilla(QsciScintillaBase::SCI_GETLINEINDENTPOSITION, Unsigned(line));
        const long to =
            editor_->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, Unsigned(line));
        // A kUsedHere line shares the complaint's underline; only its margin symbol differs.
        const int indicator =
            m.kind == source::MarkerKind::kWarning ? kWarningLine : kComplaintLine;
        editor_->SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, Unsigned(indicator));
        // A blank line has nothing to underline. The fill message takes a start and a length, not
        // an end: with text from position 104 to 120 it gets 104 and 16.
        if (to > from)
            editor_->SendScintilla(QsciScintillaBase::SCI_INDICATORFILLRANGE,
                                   static_cast<unsigned long>(from), static_cast<long>(to - from));
    }
}

void SourceWindow::ShowBreakpoints() {
    // Deleted before the linked_ test, so that a call without a linked load takes old breakpoint
    // symbols away.
    editor_->markerDeleteAll(kBreakpoint);
    if (!linked_)
        return;
    for (const int loadLine :
         source::BreakpointLines(console_.processor().breakpoints, console_.files().LoadLines())) {
        if (const int line = CurrentLine(loadLine); line >= 0)
            editor_->markerAdd(line, kBreakpoint);
    }
}

void SourceWindow::ToggleBreakpointAt(int line) {
    const int loadLine = linked_ ? LoadLineAt(line) : 0;
    // The test for 0 comes first, so ToggleLineBreakpoint is not called for a line without a word.
    // When it returns false the same message is shown.
    if (loadLine == 0 || !source::ToggleLineBreakpoint(console_.processor().breakpoints,
                                                       console_.files().LoadLines(), loadLine)) {
        status_->setText(linked_ ? QStringLiteral("Line %1 stored no word").arg(line + 1)
                                 : QStringLiteral("Assemble (F7) first: a breakpoint goes on "
                                                  "the first word a line stored"));
        return;
    }
    // The set tells its views, this one among them while shown.
    if (!breakpointsWatch_.Attached())
        ShowBreakpoints();
}

bool SourceWindow::ShowMessage(std::size_t index) {
    // A page report's own line before the line that used the label.
    std::vector<const Shown*> found;
    for (const Shown& s : shown_) {
        if (s.message == index)
            found.push_back(&s);
    }
    // Partitioning stably keeps the list's order within each group. The pointers stay valid
    // because shown_ does not change in this method.
    std::stable_partition(found.begin(), found.end(),
                          [](const Shown* s) { return s->kind != source::MarkerKind::kUsedHere; });
    for (const Shown* s : found) {
        const int line = static_cast<int>(editor_->SendScintilla(
            QsciScintillaBase::SCI_MARKERLINEFROMHANDLE, Unsigned(s->handle)));
        if (line < 0)
            continue;
        editor_->setCursorPosition(line, 0);
        editor_->ensureLineVisible(line);
        return true;
    }
    return false;
}

void SourceWindow::GoToMarker(bool backwards) {
    std::vector<source::Marker> lines;
    for (const Shown& s : shown_) {
        const auto line = static_cast<int>(editor_->SendScintilla(
            QsciScintillaBase::SCI_MARKERLINEFROMHANDLE, Unsigned(s.handle)));
        if (line >= 0)
            lines.push_back({line + 1, s.kind, {}, s.message});
    }
    std::stable_sort(
        lines.begin(), lines.end(),
        [](const source::Marker& a, const source::Marker& b) { return a.line < b.line; });
    int line = 0, index = 0;
    editor_->getCursorPosition(&line, &index);
    const int next = source::NextMarkerLine(lines, line + 1, backwards);
    if (next < 0) {
        status_->setText(QStringLiteral("No complaints or warnings"));
        return;
    }
    editor_->setCursorPosition(next - 1, 0);
    editor_->ensureLineVisible(next - 1);
    status_->setText(MarkerText(next - 1));
}

std::vector<int> SourceWindow::MarkedLines(source::MarkerKind kind) const {
    return LinesWith(*editor_, Bit(MarkerFor(kind)));
}

std::vector<int> SourceWindow::BreakpointLines() const {
    return LinesWith(*editor_, Bit(kBreakpoint));
}

// Several messages can sit on one line, and each adds its own row. Empty means that the line has
// no marker, and ShowHover then shows nothing.
QString SourceWindow::MarkerText(int line) const {
    QStringList texts;
    for (const Shown& s : shown_) {
        if (editor_->SendScintilla(QsciScintillaBase::SCI_MARKERLINEFROMHANDLE,
                                   Unsigned(s.handle)) == line)
            texts << s.text;
    }
    return texts.join(QLatin1Char('\n'));
}

void SourceWindow::ShowHover(int position, int x, int y) {
    // Scintilla reports -1 when the mouse rests away from any character, such as past a line's
    // end. The nearest position is asked for instead, so the hover works along the whole line.
    if (position < 0)
        position = static_cast<int>(editor_->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINT,
                                                           Unsigned(x), static_cast<long>(y)));
    const auto line = static_cast<int>(
        editor_->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, Unsigned(position)));
    const QString text = MarkerText(line);
    if (!text.isEmpty())
        QToolTip::showText(editor_->viewport()->mapToGlobal(QPoint(x, y)), text, editor_);
}

// The line being run

void SourceWindow::Flush() {
    // Runs from the pacer after lamp or memory changes, and directly from Link and Follow, where
    // the display must be right at once.
    const int before = runLine_;
    runLine_ = -1;
    runStatus_.clear();
    if (linked_) {
        const source::RunLine run =
            source::LineBeingRun(console_.processor(), console_.files().LoadLines());
        // Two cases give -1: no line is being run, or the line has no anchor in the editor.
        runLine_ = run.line == 0 ? -1 : CurrentLine(run.line);
        runStatus_ = QString::fromStdString(run.status);
    }
    // The marker is moved and scrolled to only when the line changes. While the machine stays on
    // one line, the user can scroll elsewhere without being pulled back.
    if (runLine_ != before) {
        editor_->markerDeleteAll(kRunLine);
        if (runLine_ >= 0) {
            editor_->markerAdd(runLine_, kRunLine);
            editor_->ensureLineVisible(runLine_);
        }
    }
    ShowStatus();
}

// Replaces whatever a command such as Find wrote in the status line, so that message lasts no
// longer than the next Flush or Unlink.
void SourceWindow::ShowStatus() {
    status_->setText(linked_ ? runStatus_ : QStringLiteral("Assemble (F7) to load this source"));
}

QString SourceWindow::Status() const {
    return status_->text();
}

// Following() is true while lamps_ has entries, so lamps_ must be emptied on the way out, and a
// second call with true attaches nothing twice. On the way in it gets 12 entries, eight for the
// PC's bits and four for the single lamps.
void SourceWindow::Follow(bool on) {
    if (!on) {
        lamps_.clear();
        memoryWatch_ = {};
        messagesWatch_ = {};
        breakpointsWatch_ = {};
        return;
    }
    if (Following())
        return;
    Processor& p = console_.processor();
    for (int bit = 0; bit < 8; ++bit)
        lamps_.push_back(p.PC.Bit(bit).Watch(*this));
    for (const Lamp* lamp : {&p.FetchLED, &p.DeferLED, &p.ExecuteLED, &p.RunLED})
        lamps_.push_back(lamp->Watch(*this));
    memoryWatch_ = p.memory.Watch(*this);
    messagesWatch_ = console_.messages().Watch(*this);
    breakpointsWatch_ = p.breakpoints.Watch(*this);
    // What changed while hidden.
    ShowMarkers();
    ShowBreakpoints();
    Flush();
}

void SourceWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    Follow(true);
}

void SourceWindow::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    Follow(false);
}

void SourceWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        ApplyColours();
}

// Only the margins, the cursor, its line and the run line depend on the theme; the marker and
// underline colours below serve both. A complaint and its kUsedHere line have the same red and are
// told apart by shape.
void SourceWindow::ApplyColours() {
    const bool dark = IsDark(palette());
    lexer_->SetDark(dark);
    editor_->setMarginsBackgroundColor(dark ? QColor(0x2b2b2b) : QColor(0xf0f0f0));
    editor_->setMarginsForegroundColor(dark ? QColor(0x9a9a9a) : QColor(0x606060));
    editor_->setCaretForegroundColor(dark ? QColor(0xffffff) : QColor(Qt::black));
    editor_->setCaretLineBackgroundColor(dark ? QColor(0x2a2d2e) : QColor(0xf5f5f5));
    editor_->setMarkerForegroundColor(QColor(0xd32f2f), kComplaint);
    editor_->setMarkerBackgroundColor(QColor(0xd32f2f), kComplaint);
    editor_->setMarkerForegroundColor(QColor(0xc77700), kWarning);
    editor_->setMarkerBackgroundColor(QColor(0xef9f00), kWarning);
    editor_->setMarkerForegroundColor(QColor(0xd32f2f), kUsedHere);
    editor_->setMarkerBackgroundColor(QColor(0xd32f2f), kUsedHere);
    editor_->setMarkerBackgroundColor(QColor(0xc62828), kBreakpoint);
    editor_->setMarkerForegroundColor(QColor(0xc62828), kBreakpoint);
    editor_->setMarkerBackgroundColor(dark ? QColor(0x4d4a1f) : QColor(0xfff3a0), kRunLine);
    editor_->setIndicatorForegroundColor(QColor(0xd32f2f), kComplaintLine);
    editor_->setIndicatorForegroundColor(QColor(0xef8f00), kWarningLine);
}

}  // namespace torvex::windows
