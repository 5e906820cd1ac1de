#include "windows/Printer.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>

#include "drawing/PanelFont.h"
#include "drawing/Twips.h"
#include "words/SixBitChars.h"

namespace torvex::windows {

namespace {

using drawing::TwipsRect;

QFont TerminalFont() {
    // "Terminal" is a Windows font; common fixed-pitch fonts stand in for it, then the
    // desktop's own fixed font (which some font setups do not mark as fixed-pitch).
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamilies({QStringLiteral("Terminal"), QStringLiteral("DejaVu Sans Mono"),
                      QStringLiteral("Liberation Mono"), font.family()});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(drawing::PanelPixelSize(10.8));  // the panel's scale, as every font
    return font;
}

}  // namespace

// Owned rather than a tool window: a tool window gets a utility frame (on some desktops
// without a minimise button, on macOS floating above every application), while an owned
// window keeps the ordinary sizable frame. Like a tool window, an owned window does not keep
// the program going once the panel has closed.
Printer::Printer(QWidget& owner) : QWidget(&owner, Qt::Window) {
    setWindowTitle(QStringLiteral("Philips 60SR Printer"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(TwipsRect(0, 0, 5436, 4560).size());

    Paper = new QPlainTextEdit(this);
    Paper->setObjectName(QStringLiteral("Paper"));
    Paper->setGeometry(TwipsRect(120, 120, 5175, 3735));
    Paper->setReadOnly(true);  // still selectable and copyable
    Paper->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Paper->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Paper->viewport()->setCursor(Qt::IBeamCursor);
    Paper->setFont(TerminalFont());

    ClearButton = new QPushButton(QStringLiteral("C&lear"), this);
    ClearButton->setObjectName(QStringLiteral("ClearButton"));
    ClearButton->setGeometry(TwipsRect(120, 3960, 1575, 495));
    connect(ClearButton, &QPushButton::clicked, this, &Printer::ClearButton_Click);

    CopyButton = new QPushButton(QStringLiteral("&Copy"), this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    CopyButton->setGeometry(TwipsRect(1920, 3960, 1575, 495));
    connect(CopyButton, &QPushButton::clicked, this, &Printer::CopyButton_Click);

    Form_Load();
}

void Printer::Form_Load() {
    PrintColumn_ = 1;
    Paper->clear();
}

void Printer::closeEvent(QCloseEvent* event) {
    Form_Load();  // unloaded: the paper is discarded, the next load finds it empty
    event->accept();
}

void Printer::PrintCharacter(int code) {
    const QChar ch = QLatin1Char(SixBitChars[static_cast<std::size_t>(code & 63)]);
    QString s = ch;
    ++PrintColumn_;
    if (code & 128) {
        if (ch == QLatin1Char(' ')) {
            s.clear();
            PrintColumn_ = kColumns + 1;
        } else {
            while (PrintColumn_ <= kColumns) {
                s += ch;
                ++PrintColumn_;
            }
        }
    }
    if (PrintColumn_ > kColumns) {
        s += QLatin1Char('\n');  // the paper's CR LF; the text box holds it as one break
        PrintColumn_ = 1;
    }
    QTextCursor end(Paper->document());
    end.movePosition(QTextCursor::End);
    end.insertText(s);
    Paper->verticalScrollBar()->setValue(Paper->verticalScrollBar()->maximum());
}

QString Printer::PaperText() const {
    return Paper->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void Printer::ClearButton_Click() {
    Paper->clear();
    PrintColumn_ = 1;
}

void Printer::CopyButton_Click() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(PaperText());
}

}  // namespace torvex::windows
