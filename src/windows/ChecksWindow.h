// "Torvex Checks": the teacher's cases run on the program as the last Open, Reload or
// Assemble left it, one line a case as torvex-asm prints it, then the summary. Each Check runs
// on a copy of the machine: the panel's machine, its history and its breakpoints are
// untouched. While the window is open it checks again after every load.
#pragma once

#include <QMainWindow>
#include <QString>
#include <string>

#include "console/Console.h"

class QListWidget;
class QPushButton;

namespace torvex::windows {

class ChecksWindow final : public QMainWindow, private console::LoadObserver {
    Q_OBJECT

public:
    explicit ChecksWindow(const console::Console& console, QWidget* parent = nullptr);

    // The case file to check against, by the system's name for it; checks now.
    void SetCaseFile(const QString& path);
    const QString& CaseFile() const { return caseFile_; }
    // Reads the case file again and runs every case.
    void Check();

    QListWidget& List() const { return *list_; }
    QPushButton& CopyButton() const { return *copy_; }
    // The lines shown, or the chosen ones, as torvex-asm prints them, each with its line end.
    QString LinesText(bool chosenOnly) const;

signals:
    // A failed case's line was chosen: the word its first failed expectation names.
    void WordChosen(int address);

protected:
    // Ctrl+C in the list copies the chosen lines, all of each, not the list's current text.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Loaded() override;

    const console::Console& console_;
    QString caseFile_;
    QListWidget* list_ = nullptr;
    QPushButton* copy_ = nullptr;
    Attachment<console::LoadObserver> loads_;
};

}  // namespace torvex::windows
