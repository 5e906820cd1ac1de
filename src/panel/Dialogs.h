// The modal dialogs of the file commands: the file dialog and three message boxes. They sit
// behind this one interface so that tests answer them without a screen.
#pragma once

#include <QString>
#include <optional>

namespace torvex::panel {

class Dialogs {
public:
    enum class Answer { kYes, kNo, kCancel };

    virtual ~Dialogs() = default;

    // The file dialog for opening or for saving, with its title and the Asm filter. The chosen
    // name, which may be empty, or nothing when the user cancelled.
    virtual std::optional<QString> ShowOpen(const QString& title) = 0;
    virtual std::optional<QString> ShowSave(const QString& title, const QString& proposedName) = 0;

    // The warning icon, an OK button and the title "Torvex".
    virtual void Warning(const QString& text) = 0;
    // The box titled "File errors": no icon, an OK button, plain text. The report is shown
    // whole, lines ended by '\n'; a box that cannot hold it all within the screen scrolls.
    virtual void FileErrors(const QString& report) = 0;
    // The same two boxes for a file the user did not just choose in the dialog (one named at
    // start-up, or the one Reload reads again): they name the file beside the text, which
    // stays as it is.
    virtual void WarningAbout(const QString& file, const QString& text) = 0;
    virtual void FileErrorsOf(const QString& file, const QString& report) = 0;
    // The question icon, Yes (the default), No and Cancel, and the title "Torvex".
    virtual Answer Question(const QString& text) = 0;
};

}  // namespace torvex::panel
