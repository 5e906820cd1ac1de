#include "drawing/PanelFont.h"

#include <QFontDatabase>

#include "layout/Pixels.h"

namespace torvex::drawing {

int PanelPixelSize(double points) {
    return layout::FontPixels(points);
}

QFont PanelFont(const QString& family, double points, bool bold) {
    // Liberation Sans has Arial's metrics, so the captions fit their boxes as designed.
    const QString substitute = QStringLiteral("Liberation Sans");
    QFont font(QFontDatabase::hasFamily(family) ? family : substitute);
    font.setPixelSize(PanelPixelSize(points));
    font.setBold(bold);
    return font;
}

}  // namespace torvex::drawing
