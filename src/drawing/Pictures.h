// The panel's pictures, drawn in code at their pixel sizes from the painter's origin. They are
// drawn in logical pixels, so they stay crisp at any device pixel ratio.
#pragma once

#include <QIcon>
#include <QRect>
#include <QSize>

#include "layout/PictureShapes.h"

class QPainter;

namespace torvex::drawing {

constexpr QRect ToQRect(const layout::Shape& shape) {
    return QRect(shape.x, shape.y, shape.width, shape.height);
}

constexpr QSize kLampPictureSize = ToQRect(layout::kLampPicture).size();
constexpr QSize kSwitchPictureSize = ToQRect(layout::kSwitchPicture).size();
constexpr QSize kArrowPictureSize = ToQRect(layout::kArrowPicture).size();
constexpr QSize kLogoPictureSize = ToQRect(layout::kLogoPicture).size();

// The square the lamp's disc fills within its picture: rows and columns 4 to 18.
constexpr QRect kLampDisc = ToQRect(layout::kLampDisc);

// A black square with a red disc 15 pixels across, dark red when off, bright red when lit.
void PaintLamp(QPainter& painter, bool lit);

// A paddle: colour 0 red, 1 grey, 2 black; position 0 or 1.
void PaintSwitch(QPainter& painter, int colour, int position);

// A black wedge on the panel grey, pointing down at the switch below it.
void PaintArrow(QPainter& painter);

// Our logo: black line art on the panel grey, a lamp over a toggle switch.
void PaintLogo(QPainter& painter);

// A lit lamp at 16 x 16 (and 32 x 32 for dense screens), the window icon.
QIcon LampIcon();

}  // namespace torvex::drawing
