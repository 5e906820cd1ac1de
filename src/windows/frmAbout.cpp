/*
 * Builds the About window from labels at fixed places, a lamp picture and an OK button. The
 * constructor creates all the children and then calls Form_Load, which fills in the title and
 * version. The children belong to the window, and the window deletes itself when closed, so it
 * must be created with new and not be used after closing.
 */
#include "windows/frmAbout.h"

#include <QLabel>
#include <QPushButton>

#include "drawing/PanelFont.h"
#include "drawing/PictureBox.h"
#include "drawing/Pictures.h"
#include "drawing/Twips.h"
#include "words/Application.h"

namespace torvex::windows {

namespace {

using drawing::PanelFont;
using drawing::TwipsRect;

const QString kTitle = QString::fromUtf8(kApplicationTitle);

// The texts that Form_Load does not set: name, text, and box in twips.
struct FixedText {
    const char* name;
    const char* text;
    int left, top, width, height;
};

// The boxes are absolute and do not grow with their text. The description, for example, starts at
// 1080 and is 1050 high, so it ends at 2130, just above the disclaimer at 2160. A longer text
// needs a higher box, and the boxes below it, the OK button at 5640 and the window's height moved
// to match.
constexpr FixedText kTexts[] = {
    {"lblDescription",
     "An emulator of the Torvex microcomputer, a small 8-bit teaching computer worked from a "
     "front panel of lamps and toggle switches. Key a program in with the switches, or assemble "
     "it from a source file, and watch it run on the lamps.",
     1080, 1080, 3885, 1050},
    {"lblDisclaimer",
     "Warning: Don't expect this emulator to mimic all the idiosyncracies of the original "
     "design!",
     1080, 2160, 3870, 465},
    {"Label1(3)", "Copyright (C) 2026 the Torvex developers", 360, 2760, 5085, 210},
    {"Label1(0)",
     "Torvex is free software: you may pass it on and change it under the terms of the GNU "
     "General Public License as published by the Free Software Foundation, version 3 of the "
     "License or (at your choice) any later version.",
     360, 3060, 5085, 780},
    {"Label1(1)",
     "It comes WITHOUT ANY WARRANTY, without even the implied warranty of MERCHANTABILITY or "
     "FITNESS FOR A PARTICULAR PURPOSE. The licence gives the details.",
     360, 3900, 5085, 780},
    {"Label1(2)",
     "A copy of the licence comes with Torvex in the file LICENSE; it is also published at "
     "https://www.gnu.org/licenses/gpl-3.0.html.",
     360, 4740, 5085, 600},
};

// The label becomes a child of window, which deletes it. Text wraps at the width of the box, and
// what does not fit the height is cut off.
QLabel* AddLabel(QWidget* window, const char* name, const QString& text, const QRect& where,
                 const QFont& font, bool black = true) {
    auto* label = new QLabel(text, window);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(where);
    // Black is set on a copy of the label's own palette, so its other colours stay. Without it the
    // text takes the desktop's colour, as the version line does.
    if (black) {
        QPalette ink = label->palette();
        ink.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(ink);
    }
    return label;
}

}  // namespace

// A dialog of its own rather than a tool window: Qt does not count a tool window as open when
// it decides whether the program ends, and the About window outlives the panel.
frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmAbout"));
    // Closing deletes the window and its children, so a caller that keeps a pointer needs one that
    // notices this, such as QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(TwipsRect(0, 0, 5736, 6324).size());

    auto* picIcon = new drawing::PictureBox([](QPainter& p) { drawing::PaintLamp(p, true); }, this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    // Only the corner comes from twips; the size is that of the lamp picture itself, so the box
    // fits the picture exactly.
    picIcon->setGeometry(QRect(TwipsRect(240, 240, 0, 0).topLeft(), drawing::kLampPictureSize));

    const QFont text = PanelFont(QStringLiteral("MS Sans Serif"), 8);
    lblTitle = AddLabel(this, "lblTitle", QString(), TwipsRect(1050, 240, 1005, 360),
                        PanelFont(QStringLiteral("MS Sans Serif"), 12, true));
    lblVersion =
        AddLabel(this, "lblVersion", QString(), TwipsRect(1080, 720, 3885, 225), text, false);
    for (const FixedText& t : kTexts)
        AddLabel(this, t.name, QString::fromUtf8(t.text),
                 TwipsRect(t.left, t.top, t.width, t.height), text);

    // OK is the default button (Enter) and the dialog's Escape closes the window too.
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(TwipsRect(2160, 5640, 1260, 345));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    // Comes last because it writes to lblVersion and lblTitle, which must exist by then.
    Form_Load();
}

void frmAbout::Form_Load() {
    setWindowTitle(QStringLiteral("About ") + kTitle);
    // Each arg fills the lowest-numbered place still open, so the order of the calls matters: 2, 0
    // and 5 give "Version 2.0.5".
    lblVersion->setText(QStringLiteral("Version %1.%2.%3")
                            .arg(kVersionMajor)
                            .arg(kVersionMinor)
                            .arg(kVersionRevision));
    lblTitle->setText(kTitle);
}

// Goes through close and not accept, so OK ends the window in the same way as its close button.
void frmAbout::cmdOK_Click() {
    close();
}

}  // namespace torvex::windows
