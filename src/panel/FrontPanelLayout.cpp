// Builds the panel's controls from the layout tables. The lamps, the register displays and the
// black panels behind them are one widget, the lamp surface; their captions are its children.
#include <QFontMetrics>
#include <QLabel>

#include "console/SwitchNames.h"
#include "drawing/PanelFont.h"
#include "drawing/PictureBox.h"
#include "drawing/Pictures.h"
#include "drawing/Twips.h"
#include "panel/FrontPanel.h"
#include "panel/LampSurface.h"
#include "panel/LayoutRects.h"
#include "panel/ToggleSwitch.h"

namespace torvex::panel {

namespace {

using namespace layout;
using drawing::kPanelGrey;
using drawing::PaintArrow;
using drawing::PaintLogo;
using drawing::PanelFont;
using drawing::PictureBox;
using drawing::Px;

// A caption in its box on the face, on parent at origin of the face; where the substitute font
// needs more room than the box has, the box grows away from the edge (or centre) the caption is
// aligned on.
QLabel* AddCaption(const QString& name, const QString& text, const Box& where,
                   Qt::Alignment alignment, const QFont& font, bool wrap, QWidget* parent,
                   QPoint origin = {}) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setWordWrap(wrap);
    // Clicks on the text go to the widget beneath it instead of stopping at the label.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QRect box = ToPixels(where);
    const QFontMetrics metrics(font);
    // How many pixels the text is too wide for its box. Zero or less leaves the box alone; a
    // wrapped caption keeps its width because it can break into more lines.
    const int needed = wrap ? 0 : metrics.horizontalAdvance(label->text()) - box.width();
    if (needed > 0) {
        if (alignment & Qt::AlignRight) {
            // The right edge stands still: a text of 46 pixels in a box of 40 moves the left edge
            // 6 to the left.
            box.setLeft(box.left() - needed);
        } else if (alignment & Qt::AlignHCenter) {
            // The halves are rounded so that they add up to needed: 5 missing pixels give 3 on the
            // left and 2 on the right, 6 give 3 and 3.
            box.adjust(-(needed + 1) / 2, 0, needed / 2, 0);
        } else {
            box.setRight(box.right() + needed);
        }
    }
    // Layout boxes are measured on the face, but a child's geometry counts from its parent. With a
    // parent at (100, 40), a box at (130, 60) on the face becomes (30, 20).
    label->setGeometry(box.translated(-origin));
    return label;
}

QLabel* AddCaption(const Caption& caption, const QFont& font, bool wrap, QWidget* parent,
                   QPoint origin = {}) {
    // Turns a row of the layout tables, whose texts are Latin-1, into the arguments of the
    // overload above.
    return AddCaption(QString::fromLatin1(caption.name), QString::fromLatin1(caption.text),
                      caption.box, ToQt(caption.alignment), font, wrap, parent, origin);
}

// A caption among the lamps: filled with the panel grey, so that it is opaque and a lamp's
// repaint never reaches into it.
void AddLampCaption(const Caption& caption, const QFont& font, LampSurface* lamps) {
    // The surface's own position is the origin, so it must already stand at its place on the face
    // when its captions are added.
    AddCaption(caption, font, false, lamps, lamps->pos())->setAutoFillBackground(true);
}

void Place(QWidget* widget, const char* name, const QRect& where, bool enabled = true) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(where);
    widget->setEnabled(enabled);
}

ToggleSwitch* AddSwitch(const SwitchSettings& settings, int left, QWidget* face) {
    auto* sw = new ToggleSwitch(settings, face);
    // Only the left edge varies; the rest of the box comes from SwitchBox, which keeps the data
    // and command switches in one row.
    sw->setGeometry(ToPixels(SwitchBox(left)));
    return sw;
}

}  // namespace

void FrontPanel::BuildControls() {
    // The face comes first because the other controls are its children, directly or through the
    // lamp surface. Qt puts later siblings on top, so the order below is also the stacking order:
    // lines and pictures lie under lamps and switches.
    face_ = new QWidget(this);
    face_->setObjectName(QStringLiteral("Face"));
    face_->setFixedSize(ToPixels(kClientArea).size());
    // A child widget paints no background of its own accord; with this it is filled with the
    // palette's Window colour, set to the panel grey below.
    face_->setAutoFillBackground(true);
    QPalette grey = face_->palette();
    grey.setColor(QPalette::Window, kPanelGrey);
    face_->setPalette(grey);
    setCentralWidget(face_);

    for (const LinePlace& line : kLines) {
        const int top = Px(kLineY) - kLinePixels / 2;
        // Both ends are converted to pixels and the width is their difference, so the right end
        // falls where Px puts it, without a rounding error from converting the width separately.
        Place(PictureBox::Filled(Qt::black, face_), line.name,
              QRect(Px(line.left), top, Px(line.right) - Px(line.left), kLinePixels));
    }
    // The arrows and the logo are only pictures, so they are disabled and take no input.
    for (const Decoration& arrow : kArrows)
        Place(new PictureBox(PaintArrow, face_), arrow.name, ToPixels(arrow.box), false);
    auto* logo = new PictureBox(PaintLogo, face_);
    Place(logo, kLogo.name, ToPixels(kLogo.box), false);
    // The logo is painted, not written, so a screen reader needs its name given here.
    logo->setAccessibleName(QString::fromLatin1(kLogoName));

    const QFont nameFont = PanelFont(QStringLiteral("Arial"), kNamePoints, true);
    AddCaption(kTitle, nameFont, false, face_);

    lamps_ = new LampSurface(console_.processor(), face_);
    lamps_->setObjectName(QStringLiteral("Lamps"));
    for (const RegisterRow& row : kRegisters)
        AddLampCaption(row.label, nameFont, lamps_);
    for (const LampPlace& place : kOpcodeLamps)
        AddLampCaption(place.label, nameFont, lamps_);
    for (const StateLampPlace& state : kStateLamps)
        AddLampCaption(state.place.label, nameFont, lamps_);

    const QFont digitFont = PanelFont(QStringLiteral("MS Sans Serif"), kDigitPoints);
    for (int i = 0; i < 8; ++i) {
        ToggleSwitch* sw = AddSwitch(SwitchSettings{}, DataSwitchLeft(i), face_);
        sw->setObjectName(QStringLiteral("Switch1(%1)").arg(i));
        sw->setToolTip(QString::fromStdString(console::DataSwitchToolTip(i)));
        sw->SetSpokenNames(QString::fromStdString(console::DataSwitchName(i)),
                           QString::fromLatin1(kDataSwitchPosition0),
                           QString::fromLatin1(kDataSwitchPosition1));
        // The index i ties the switch to its object name, tool tip, spoken name and caption, and
        // Switch1(i) finds it by the same number.
        switch1_.at(static_cast<std::size_t>(i)) = sw;
        AddCaption(QStringLiteral("Label0(%1)").arg(i), QString::number(i), DataCaptionBox(i),
                   ToQt(kCentre), digitFont, false, face_);
    }
    const QFont commandFont = PanelFont(QStringLiteral("Arial"), kCommandPoints);
    // k indexes the layout table, the tool tips and commands_ alike. Command() uses the
    // CommandSwitch value as the index, so the table's order must match that enumeration;
    // otherwise Run() could hand out another switch.
    for (std::size_t k = 0; k < kCommandSwitches.size(); ++k) {
        const SwitchPlace& place = kCommandSwitches[k];
        ToggleSwitch* sw = AddSwitch(place.settings, place.left, face_);
        sw->setObjectName(QString::fromLatin1(place.name));
        sw->setToolTip(QString::fromStdString(console::CommandToolTip(k)));
        sw->SetSpokenNames(QString::fromLatin1(place.spokenName),
                           QString::fromLatin1(place.position0),
                           QString::fromLatin1(place.position1));
        commands_.at(k) = sw;
        // Command captions wrap: a long one breaks within its box instead of growing towards the
        // neighbouring switch.
        AddCaption(place.caption, commandFont, true, face_);
    }
}

}  // namespace torvex::panel
