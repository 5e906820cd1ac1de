#include "drawing/PanelFont.h"

#include <QFontDatabase>
#include <cmath>

namespace torvex::drawing {

QFont PanelFont(const QString& family, double points, bool bold) {
    // Liberation Sans has Arial's metrics, so the captions fit their boxes as designed.
    const QString substitute = QStringLiteral("Liberation Sans");
    QFont font(QFontDatabase::hasFamily(family) ? family : substitute);
    font.setPixelSize(static_cast<int>(std::lround(points * 20.0 / 12.0)));
    font.setBold(bold);
    return font;
}

}  // namespace torvex::drawing
