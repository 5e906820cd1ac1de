/*
 * Shows the result of checking the last load against a case file as a list of rows that can be
 * clicked or copied. SetCaseFile and Loaded both lead to Check, which rebuilds the whole list and
 * stores an address with each row. A click reads that address back and emits WordChosen, while the
 * button and the copy key both take their text from LinesText.
 */
#include "windows/ChecksWindow.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include "console/PanelTexts.h"
#include "drawing/Pictures.h"
#include "grading/Check.h"
#include "windows/CoreText.h"

namespace torvex::windows {

namespace {

constexpr int kAddressRole = Qt::UserRole;

}  // namespace

ChecksWindow::ChecksWindow(const console::Console& console, QWidget* parent)
    : QMainWindow(parent), console_(console), loads_(console.WatchLoads(*this)) {
    setWindowTitle(CoreText(console::kChecksWindowTitle));
    setWindowIcon(drawing::LampIcon());
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ChecksList"));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list_->setUniformItemSizes(true);
    list_->installEventFilter(this);
    const auto choose = [this](QListWidgetItem* item) {
        const int address = item->data(kAddressRole).toInt();
        // Rows that belong to no word carry -1; address 0 is a real one and must pass.
        if (address >= 0)
            emit WordChosen(address);
    };
    connect(list_, &QListWidget::itemClicked, this, choose);
    connect(list_, &QListWidget::itemActivated, this, choose);
    copy_ = new QPushButton(CoreText(console::kCopyChecks), this);
    copy_->setObjectName(QStringLiteral("CopyChecks"));
    copy_->setToolTip(CoreText(console::kCopyChecksTip));
    // The button copies every row, whatever is selected; the copy key takes only the selected
    // ones.
    connect(copy_, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(LinesText(false)); });

    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->addWidget(list_, 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(copy_);
    column->addLayout(row);
    setCentralWidget(body);
    resize(520, 300);
}

void ChecksWindow::SetCaseFile(const QString& path) {
    caseFile_ = path;
    Check();
}

void ChecksWindow::Check() {
    list_->clear();
    const auto add = [this](const std::string& text, int address) {
        // Giving the list as parent appends the item and hands over ownership, so clear() also
        // deletes it.
        auto* item = new QListWidgetItem(CoreText(text), list_);
        item->setData(kAddressRole, address);
    };
    if (console_.Loads() == 0) {
        add(std::string(console::kNoLoadYet), -1);
        return;
    }
    // The case file is read again at each check, so changes to it show up at the next one.
    const grading::CaseFileRead read =
        grading::ReadCaseFile(QFile::encodeName(caseFile_).toStdString(), grading::CheckOptions());
    const grading::CheckResult check =
        grading::RunCheck(read, console_.assembler(), console_.LastLoad());
    // An error takes the place of the lines and the summary.
    if (!check.error.empty()) {
        add(check.error, -1);
        return;
    }
    for (const grading::CheckLine& line : check.lines)
        add(line.text, line.address);
    add(check.summary, -1);
}

// Rows come in list order, not the order of selection, and each ends in a newline; no rows give an
// empty text.
QString ChecksWindow::LinesText(bool chosenOnly) const {
    QString text;
    for (int row = 0; row < list_->count(); ++row) {
        const QListWidgetItem* item = list_->item(row);
        if (!chosenOnly || item->isSelected())
            text += item->text() + QLatin1Char('\n');
    }
    return text;
}

bool ChecksWindow::eventFilter(QObject* watched, QEvent* event) {
    // Qt sends ShortcutOverride before the key press, and accepting it keeps a shortcut on the
    // same keys from taking them. The copy itself waits for KeyPress, so it happens once. The type
    // test must precede the cast, which holds only for key events. Returning true stops the list's
    // own copy handling.
    if (watched == list_ &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        if (event->type() == QEvent::KeyPress)
            QGuiApplication::clipboard()->setText(LinesText(true));
        event->accept();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// A load while the window is hidden leaves the list as it was; SetCaseFile checks regardless of
// visibility and brings it up to date.
void ChecksWindow::Loaded() {
    if (isVisible() && !caseFile_.isEmpty())
        Check();
}

}  // namespace torvex::windows
