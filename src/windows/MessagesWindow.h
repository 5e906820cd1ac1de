// "Torvex Messages": every complaint and warning of the files loaded, with file, line, the
// word it concerns and the source line, and after each file what it stored; also what a save
// kept. A window of its own rather than a pane of the memory window, so that it can be read
// beside the panel without the memory table, and grows with its list as a log does.
#pragma once

#include <QMainWindow>
#include <functional>

#include "messages/MessageList.h"

class QTreeView;

namespace torvex::windows {

class MessagesModel;

class MessagesWindow final : public QMainWindow {
    Q_OBJECT

public:
    // clear empties the list: the window only shows it.
    MessagesWindow(const MessageList& messages, std::function<void()> clear,
                   QWidget* parent = nullptr);

    QTreeView& List() const { return *list_; }
    // The rows chosen, as Copy (Ctrl+C) puts them on the clipboard: as torvex-asm prints them.
    QString ChosenText() const;
    MessagesModel& Model() const { return *model_; }

signals:
    // The user chose the message at index in the list (its source line, in a source window)...
    void MessageChosen(std::size_t index);
    // ...and, when it concerns one, the word at address.
    void WordChosen(int address);

private:
    void SpanWholeRows(int first, int last);
    void CopyChosen();
    void Choose(const QModelIndex& index);

    const MessageList& messages_;
    MessagesModel* model_ = nullptr;
    QTreeView* list_ = nullptr;
};

}  // namespace torvex::windows
