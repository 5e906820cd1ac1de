// Scripted answers for the file commands' dialogs, and a log of every dialog shown, in order:
// "open TITLE", "save TITLE [PROPOSED]", "warning TEXT", "file errors TEXT", "question TEXT";
// a box that names its file logs it first: "warning [FILE] TEXT", "file errors [FILE] TEXT".
// A dialog with no answer left is logged as "unscripted" and cancelled.
#pragma once

#include <QList>
#include <QStringList>
#include <optional>

#include "panel/Dialogs.h"

namespace torvex::test {

class FakeDialogs final : public panel::Dialogs {
public:
    QList<std::optional<QString>> names;  // for the file dialog; nullopt is Cancel
    QList<Answer> answers;                // for the question
    QStringList shown;

    std::optional<QString> ShowOpen(const QString& title) override {
        shown << QStringLiteral("open ") + title;
        return NextName();
    }
    std::optional<QString> ShowSave(const QString& title, const QString& proposedName) override {
        shown << QStringLiteral("save %1 [%2]").arg(title, proposedName);
        return NextName();
    }
    void Warning(const QString& text) override { shown << QStringLiteral("warning ") + text; }
    void FileErrors(const QString& report) override {
        shown << QStringLiteral("file errors ") + report;
    }
    void WarningAbout(const QString& file, const QString& text) override {
        shown << QStringLiteral("warning [%1] %2").arg(file, text);
    }
    void FileErrorsOf(const QString& file, const QString& report) override {
        shown << QStringLiteral("file errors [%1] %2").arg(file, report);
    }
    Answer Question(const QString& text) override {
        shown << QStringLiteral("question ") + text;
        if (answers.isEmpty()) {
            shown << QStringLiteral("unscripted");
            return Answer::kCancel;
        }
        return answers.takeFirst();
    }

private:
    std::optional<QString> NextName() {
        if (names.isEmpty()) {
            shown << QStringLiteral("unscripted");
            return std::nullopt;
        }
        return names.takeFirst();
    }
};

}  // namespace torvex::test
