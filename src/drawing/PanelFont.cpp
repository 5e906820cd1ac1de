#include "drawing/PanelFont.h"

#include <QFontDatabase>
#include <cmath>

namespace torvex::drawing {

int PanelPixelSize(double points) {
    return static_cast<int>(std::lround(points * 20.0 / 12.0));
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
