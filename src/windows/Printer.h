// The printer window: a 20-column printer of six-bit characters on a locked paper roll.
// Nothing in the panel opens it yet; a caller loads it for the panel (shown or not) and prints
// through PrintCharacter. Closing it unloads it: the paper goes, and a later showing or
// printing starts again as a new load does.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

class QCloseEvent;
class QPlainTextEdit;
class QPushButton;

namespace torvex::windows {

class Printer : public QWidget {
    Q_OBJECT

public:
    static constexpr int kColumns = 20;

    // The printer is a secondary window of the panel that owns it: the window system gives
    // it no task-bar entry of its own, keeps it above the panel, and it goes with the panel.
    explicit Printer(QWidget& owner);

    // Prints the six-bit character of code AND 63; bit 7 repeats it to the end of the line,
    // or, for the space, ends the line where it stands.
    void PrintCharacter(int code);

    // Everything printed since the last Clear, lines ended by CR LF.
    QString PaperText() const;
    std::int16_t PrintColumn() const { return PrintColumn_; }

public slots:
    void ClearButton_Click();
    void CopyButton_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();

    // Named after themselves, so that tests find them.
    QPlainTextEdit* Paper = nullptr;
    QPushButton* ClearButton = nullptr;
    QPushButton* CopyButton = nullptr;
    std::int16_t PrintColumn_ = 1;
};

}  // namespace torvex::windows
