#include "drawing/Pictures.h"

#include <QPainter>
#include <QPixmap>
#include <array>

#include "drawing/Twips.h"

namespace torvex::drawing {

namespace {

struct PaddleColours {
    QColor body, block, strip;
};

constexpr std::array<PaddleColours, 3> kPaddles = {{
    {QColor(255, 0, 0), QColor(128, 0, 0), QColor(254, 82, 95)},
    {QColor(128, 128, 128), QColor(69, 69, 69), QColor(192, 192, 192)},
    {QColor(0, 0, 0), QColor(69, 69, 69), QColor(128, 128, 128)},
}};

}  // namespace

void PaintLamp(QPainter& painter, bool lit) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(QPoint(0, 0), kLampPictureSize), Qt::black);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(lit ? QColor(255, 0, 0) : QColor(128, 0, 0));
    painter.drawEllipse(QRectF(kLampDisc));
    painter.restore();
}

void PaintSwitch(QPainter& painter, int colour, int position) {
    const PaddleColours& c = kPaddles.at(static_cast<std::size_t>(colour));
    const bool up = position == 0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(QPoint(0, 0), kSwitchPictureSize), c.body);
    painter.fillRect(QRect(1, up ? 8 : 22, 28, 15), c.block);
    painter.fillRect(QRect(1, up ? 3 : 37, 28, 5), c.strip);
    painter.restore();
}

void PaintArrow(QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int width = kArrowPictureSize.width();
    painter.fillRect(QRect(QPoint(0, 0), kArrowPictureSize), kPanelGrey);
    // Two full rows, then each row two pixels narrower at each side: 30, 30, 26, ..., 2.
    for (int row = 0; row < kArrowPictureSize.height(); ++row) {
        const int inset = row < 2 ? 0 : 2 * (row - 1);
        painter.fillRect(QRect(inset, row, width - 2 * inset, 1), Qt::black);
    }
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
