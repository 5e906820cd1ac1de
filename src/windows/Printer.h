// The printer window: a 20-column printer of six-bit characters on a locked paper roll.
// Nothing in the panel opens it; a caller creates it (shown or not) and prints through
// PrintCharacter.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

class QPlainTextEdit;
class QPushButton;

namespace torvex::windows {

class Printer : public QWidget {
    Q_OBJECT

public:
    static constexpr int kColumns = 20;

    explicit Printer(QWidget* parent = nullptr);

    // Prints the six-bit character of code AND 63; bit 7 repeats it to the end of the line,
    // or, for the space, ends the line where it stands.
    void PrintCharacter(int code);

    // Everything printed since the last Clear, lines ended by CR LF.
    QString PaperText() const;
    std::int16_t PrintColumn() const { return PrintColumn_; }

public slots:
    void ClearButton_Click();
    void CopyButton_Click();

private:
    void Form_Load();

    // Named after themselves, so that tests find them.
    QPlainTextEdit* Paper = nullptr;
    QPushButton* ClearButton = nullptr;
    QPushButton* CopyButton = nullptr;
    std::int16_t PrintColumn_ = 1;
};

}  // namespace torvex::windows
