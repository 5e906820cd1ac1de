// The panel's fonts at the panel's scale: p points are p x 20 / 12 logical pixels.
#pragma once

#include <QFont>
#include <QString>

namespace torvex::drawing {

// The pixel size of a font of the given points: p x 20 / 12, rounded.
int PanelPixelSize(double points);

// "Arial" or "MS Sans Serif" where the system has them, else a metric-compatible substitute.
QFont PanelFont(const QString& family, double points, bool bold = false);

}  // namespace torvex::drawing
