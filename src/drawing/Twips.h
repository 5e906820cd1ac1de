// The panel's layout is given in twips; it is drawn at 12 twips per logical pixel, the scale
// at which the lamp, paddle, arrow and logo pictures exactly fill their boxes.
#pragma once

#include <QColor>
#include <QRect>

#include "layout/PanelColours.h"
#include "layout/Pixels.h"

namespace torvex::drawing {

using layout::kTwipsPerPixel;
using layout::Px;

constexpr QColor ToQColor(const layout::Rgb& rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(QPoint(Px(left), Px(top)), QPoint(Px(left + width) - 1, Px(top + height) - 1));
}

// The panel's light grey: the window background and a switch's face outside its paddle.
constexpr QColor kPanelGrey = ToQColor(layout::kPanelGrey);

}  // namespace torvex::drawing
