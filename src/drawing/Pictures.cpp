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
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(lit ? layout::kLampLit : layout::kLampDark));
    painter.drawEllipse(QRectF(kLampDisc));
    painter.restore();
}

void PaintSwitch(QPainter& painter, int colour, int position) {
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
    for (int row = 0; row < kArrowPictureSize.height(); ++row)
        painter.fillRect(ToQRect(layout::ArrowRow(row)), Qt::black);
    painter.restore();
}

void PaintLogo(QPainter& painter) {
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), kLogoPictureSize), kPanelGrey);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // A lamp with its rays ...
    painter.drawEllipse(QPointF(20, 12), 6, 6);
    painter.drawLine(QPointF(20, 1.5), QPointF(20, 3.5));
    painter.drawLine(QPointF(9.5, 12), QPointF(11.5, 12));
    painter.drawLine(QPointF(28.5, 12), QPointF(30.5, 12));
    painter.drawLine(QPointF(12.5, 4.5), QPointF(14, 6));
    painter.drawLine(QPointF(27.5, 4.5), QPointF(26, 6));
    // ... over a toggle switch: its plate, pivot and lever.
    painter.drawRoundedRect(QRectF(8, 27, 24, 10), 2, 2);
    painter.drawEllipse(QPointF(20, 32), 2, 2);
    painter.drawLine(QPointF(21.5, 30.5), QPointF(27, 22));
    painter.restore();
}

QIcon LampIcon() {
    QIcon icon;
    for (int side : {16, 32}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.scale(side / 23.0, side / 23.0);
        PaintLamp(painter, true);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace torvex::drawing
