#include "windows/Printer.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>

#include "processor/Word.h"

namespace torvex::windows {

namespace {

// The layout is given in twips; at 12 twips per pixel it keeps its proportions on screen.
constexpr int Px(int twips) {
    return twips / 12;
}

QFont TerminalFont() {
    // "Terminal" is a Windows font; common fixed-pitch fonts stand in for it, then the
    // desktop's own fixed font (which some font setups do not mark as fixed-pitch).
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamilies({QStringLiteral("Terminal"), QStringLiteral("DejaVu Sans Mono"),
                      QStringLiteral("Liberation Mono"), font.family()});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(10.8);
    return font;
}

}  // namespace

Printer::Printer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Philips 60SR Printer"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(Px(5436), Px(4560));

    Paper = new QPlainTextEdit(this);
    Paper->setObjectName(QStringLiteral("Paper"));
    Paper->setGeometry(Px(120), Px(120), Px(5175), Px(3735));
    Paper->setReadOnly(true);  // still selectable and copyable
    Paper->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Paper->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Paper->viewport()->setCursor(Qt::IBeamCursor);
    Paper->setFont(TerminalFont());

    ClearButton = new QPushButton(QStringLiteral("C&lear"), this);
    ClearButton->setObjectName(QStringLiteral("ClearButton"));
    ClearButton->setGeometry(Px(120), Px(3960), Px(1575), Px(495));
    connect(ClearButton, &QPushButton::clicked, this, &Printer::ClearButton_Click);

    CopyButton = new QPushButton(QStringLiteral("&Copy"), this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    CopyButton->setGeometry(Px(1920), Px(3960), Px(1575), Px(495));
    connect(CopyButton, &QPushButton::clicked, this, &Printer::CopyButton_Click);

    Form_Load();
}

void Printer::Form_Load() {
    PrintColumn_ = 1;
    Paper->clear();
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
