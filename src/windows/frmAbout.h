// The About window: title, version, what Torvex is, a disclaimer and the licence notice. It is
// a window of its own, not modal; closing it discards it.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace torvex::windows {

class frmAbout final : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);

private:
    void Form_Load();
    void cmdOK_Click();

    QLabel* lblTitle;
    QLabel* lblVersion;
    QPushButton* cmdOK;
};

}  // namespace torvex::windows
