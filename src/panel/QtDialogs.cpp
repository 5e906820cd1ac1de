#include "panel/QtDialogs.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>
#include <algorithm>

#include "console/FileErrorsText.h"
#include "panel/FileErrorsText.h"
#include "words/Application.h"

namespace torvex::panel {

namespace {

const QString kTitle = QString::fromUtf8(kApplicationTitle);

// The line under a box's text that names the file it is about.
QString FileLine(const QString& file) {
    return QString::fromStdString(console::FileLine(QDir::toNativeSeparators(file).toStdString()));
}

int ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
            QMessageBox::StandardButtons buttons,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
            const QString& file = {}) {
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);  // a file name or source line is never markup
    if (!file.isEmpty())
        box.setInformativeText(FileLine(file));
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return box.exec();
}

// The "File errors" box, never taller than the screen: as many lines of the report as fit are
// its text, and when that is not the whole report, the whole report follows in the box's
// details, a scrollable area shown open. (Its width QMessageBox keeps within the screen.)
class FileErrorsBox final : public QMessageBox {
public:
    FileErrorsBox(const QString& report, const QString& file, QWidget* parent)
        : QMessageBox(NoIcon,
                      QString::fromUtf8(console::kFileErrorsTitle.data(),
                                        static_cast<qsizetype>(console::kFileErrorsTitle.size())),
                      QString(), Ok, parent),
          report_(report) {
        setTextFormat(Qt::PlainText);  // a source line is never markup
        if (!file.isEmpty())
            setInformativeText(FileLine(file));
    }

protected:
    void showEvent(QShowEvent* event) override {
        // Visible from here on, so the box sizes itself to each text it is given; the base
        // class then places it by its final size.
        if (!fitted_)
            Fit();
        fitted_ = true;
        QMessageBox::showEvent(event);
    }

private:
    void Fit() {
        setText(FileErrorsText(report_));
        if (text() == report_ && Fits())
            return;
        setDetailedText(report_);
        // One line of the area for each line of the report, as in an editor: wrapping would
        // lay a long source line out again at every width the box tries, and word wrap takes
        // time quadratic in the length of a run without spaces.
        if (auto* area = findChild<QTextEdit*>())
            area->setLineWrapMode(QTextEdit::NoWrap);
        for (QAbstractButton* button : buttons())
            if (buttonRole(button) == ActionRole)
                button->click();  // "Show Details..."
        setDefaultButton(Ok);     // so that Enter still closes the box

        // The most complaints, of two lines each, that fit: fit always does (or nothing
        // does), over never.
        int fit = 0;
        int over = kFileErrorsLines / 2 + 1;
        while (over - fit > 1) {
            const int middle = (fit + over) / 2;
            setText(FileErrorsText(report_, 2 * middle));
            (Fits() ? fit : over) = middle;
        }
        setText(FileErrorsText(report_, 2 * fit));
    }

    bool Fits() const {
        // The window manager's frame is known only once the box has been mapped; until then
        // allow for a title bar.
        const int frame = std::max(frameGeometry().height() - height(),
                                   style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
        return height() + frame <= screen()->availableGeometry().height();
    }

    QString report_;
    bool fitted_ = false;
};

}  // namespace

QStringList QtNameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString pattern =
            parts[i + 1] == QLatin1String("*.*") ? QStringLiteral("*") : parts[i + 1];
        // The dialog hides the trailing pattern, so the shown text stays as given.
        filters << parts[i] + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    return filters;
}

QtDialogs::QtDialogs(QWidget* parent) : parent_(parent) {}

std::optional<QString> QtDialogs::ShowOpen(const QString& title) {
    return Show(false, title, {});
}

std::optional<QString> QtDialogs::ShowSave(const QString& title, const QString& proposedName) {
    return Show(true, title, proposedName);
}

std::optional<QString> QtDialogs::Show(bool forSaving, const QString& title, const QString& name) {
    // A fresh dialog each time, so that no earlier choice is proposed again; only the folder
    // of the last choice carries over.
    QFileDialog OpenLog(parent_, title);
    OpenLog.setObjectName(QStringLiteral("OpenLog"));
    // Qt's own dialog, so that its settings hold on every desktop; the replace question is
    // the command's own; names are used as chosen, with no suffix added.
    OpenLog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite |
                       QFileDialog::HideNameFilterDetails);
    OpenLog.setFileMode(QFileDialog::AnyFile);
    OpenLog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    OpenLog.setNameFilters(QtNameFilters(forSaving ? kAsmFilter : kOpenFilter));
    // "*.ASM" matches .asm (and .Asm) as well, on a case-sensitive file system too.
    OpenLog.setFilter(OpenLog.filter() & ~QDir::CaseSensitive);
    if (!folder_.isEmpty())
        OpenLog.setDirectory(folder_);
    if (!name.isEmpty())
        OpenLog.selectFile(name);
    if (OpenLog.exec() != QDialog::Accepted)
        return std::nullopt;
    folder_ = OpenLog.directory().absolutePath();
    return OpenLog.selectedFiles().value(0);
}

void QtDialogs::Warning(const QString& text) {
    ShowBox(parent_, QMessageBox::Warning, kTitle, text, QMessageBox::Ok);
}

void QtDialogs::FileErrors(const QString& report) {
    FileErrorsBox(report, {}, parent_).exec();
}

void QtDialogs::WarningAbout(const QString& file, const QString& text) {
    ShowBox(parent_, QMessageBox::Warning, kTitle, text, QMessageBox::Ok, QMessageBox::NoButton,
            file);
}

void QtDialogs::FileErrorsOf(const QString& file, const QString& report) {
    FileErrorsBox(report, file, parent_).exec();
}

Dialogs::Answer QtDialogs::Question(const QString& text) {
    switch (ShowBox(parent_, QMessageBox::Question, kTitle, text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
        case QMessageBox::Yes:
            return Answer::kYes;
        case QMessageBox::No:
            return Answer::kNo;
        default:
            return Answer::kCancel;  // Escape and the close box too
    }
}

}  // namespace torvex::panel
