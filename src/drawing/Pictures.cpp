/*
 * Draws each picture at the painter's origin from shapes and colours held in the layout's tables.
 * Each Paint function saves the painter first and restores it last, so the caller's pen, brush and
 * render hints survive. Later fills cover earlier ones, so the background comes first. LampIcon
 * reuses PaintLamp under a scaled painter.
 */
#include "drawing/Pictures.h"

#include <QPainter>
#include <QPixmap>

#include "drawing/Twips.h"

namespace torvex::drawing {

void PaintLamp(QPainter& painter, bool lit) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(QPoint(0, 0), kLampPictureSize), Qt::black);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // A pen would add an outline reaching half its width beyond the disc's box.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(lit ? layout::kLampLit : layout::kLampDark));
    // As a QRectF the disc runs from 4.0 to 19.0, which covers the whole of pixels 4 to 18.
    painter.drawEllipse(QRectF(kLampDisc));
    painter.restore();
}

void PaintSwitch(QPainter& painter, int colour, int position) {
    // A colour outside the table throws; a negative one becomes a huge index and throws too.
    const layout::PaddleColours& c = layout::kPaddles.at(static_cast<std::size_t>(colour));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(QPoint(0, 0), kSwitchPictureSize), ToQColor(c.body));
    painter.fillRect(ToQRect(layout::SwitchBlock(position)), ToQColor(c.block));
    painter.fillRect(ToQRect(layout::SwitchStrip(position)), ToQColor(c.strip));
    painter.restore();
}

void PaintArrow(QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(QPoint(0, 0), kArrowPictureSize), kPanelGrey);
    // The wedge is one black rectangle per pixel row, laid over the grey.
    for (int row = 0; row < kArrowPictureSize.height(); ++row)
        painter.fillRect(ToQRect(layout::ArrowRow(row)), Qt::black);
    painter.restore();
}

void PaintLogo(QPainter& painter) {
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), kLogoPictureSize), kPanelGrey);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::black, layout::kLogoPen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A brush left set by the caller would fill the circles and the plate.
    painter.setBrush(Qt::NoBrush);
    const auto circle = [&](const layout::LogoCircle& c) {
        painter.drawEllipse(QPointF(c.x, c.y), c.radius, c.radius);
    };
    const auto line = [&](const layout::LogoLine& l) {
        painter.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
    };
    circle(layout::kLogoLamp);
    for (const layout::LogoLine& ray : layout::kLogoRays)
        line(ray);
    const layout::LogoPlate& p = layout::kLogoPlate;
    painter.drawRoundedRect(QRectF(p.x, p.y, p.width, p.height), p.radius, p.radius);
    circle(layout::kLogoPivot);
    line(layout::kLogoLever);
    painter.restore();
}

QIcon LampIcon() {
    QIcon icon;
    for (int side : {16, 32}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        // Maps 23 picture units onto the icon's side: at 16 the scale is about 0.70, so the
        // 15-unit disc comes out about 10.4 pixels across.
        painter.scale(side / 23.0, side / 23.0);
        PaintLamp(painter, true);
        // Painting ends before the icon takes the pixmap, so no painter is active on it when it is
        // shared.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace torvex::drawing
