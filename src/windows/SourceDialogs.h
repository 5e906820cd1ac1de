// The questions the source window asks: a name to save under, whether to save edits before
// they would be lost, which copy to keep when the file changed on disk, and the warning of a
// failed read or save. Behind one interface, so that tests answer them without a screen.
#pragma once

#include <QString>
#include <memory>
#include <optional>

class QWidget;

namespace torvex::windows {

class SourceDialogs {
public:
    enum class SaveAnswer { kSave, kDiscard, kCancel };
    enum class ChangedAnswer { kKeepMine, kReadAgain };

    virtual ~SourceDialogs() = default;

    // The file dialog for saving a source, proposing proposed; nothing when cancelled.
    virtual std::optional<QString> SaveName(const QString& proposed) = 0;
    // "Save changes to NAME?" with Save (the default), Discard and Cancel.
    virtual SaveAnswer AskSave(const QString& name) = 0;
    // NAME changed on disk while it was edited here too.
    virtual ChangedAnswer AskChanged(const QString& name) = 0;
    // The warning icon, an OK button and the title "Torvex".
    virtual void Warning(const QString& text) = 0;
};

// Qt's own dialogs, on top of parent.
std::unique_ptr<SourceDialogs> QtSourceDialogs(QWidget& parent);

}  // namespace torvex::windows
