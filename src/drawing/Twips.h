// The panel's layout is given in twips; it is drawn at 12 twips per logical pixel, the scale
// at which the lamp, paddle, arrow and logo pictures exactly fill their boxes.
#pragma once

#include <QColor>
#include <QRect>

namespace torvex::drawing {

constexpr int kTwipsPerPixel = 12;

// Nearest logical pixel. Edges are rounded, not sizes, so boxes that share an edge in twips
// share it in pixels too (the right-aligned captions all end on one column).
constexpr int Px(int twips) {
    return (2 * twips + kTwipsPerPixel) / (2 * kTwipsPerPixel);
}

constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(QPoint(Px(left), Px(top)), QPoint(Px(left + width) - 1, Px(top + height) - 1));
}

// The panel's light grey: the window background and a switch's face outside its paddle.
constexpr QColor kPanelGrey(192, 192, 192);

}  // namespace torvex::drawing
