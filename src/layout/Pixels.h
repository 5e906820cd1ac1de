// The panel is laid out in twips and drawn at 12 twips per logical pixel, the scale at which
// the lamp, paddle, arrow and logo pictures exactly fill their boxes. Every front end rounds
// the same way, so a box lands on the same pixels on the desktop and in the browser.
#pragma once

namespace torvex::layout {

constexpr int kTwipsPerPixel = 12;

// Nearest logical pixel. Edges are rounded, not sizes, so boxes that share an edge in twips
// share it in pixels too (the right-aligned captions all end on one column).
constexpr int Px(int twips) {
    return (2 * twips + kTwipsPerPixel) / (2 * kTwipsPerPixel);
}

// A box in logical pixels: its left and top edges, width and height.
struct PixelBox {
    int x, y, width, height;
};

constexpr PixelBox PixelsOf(int left, int top, int width, int height) {
    return {Px(left), Px(top), Px(left + width) - Px(left), Px(top + height) - Px(top)};
}

// The pixel size of a font of the given points: p x 20 / 12, rounded.
constexpr int FontPixels(double points) {
    return static_cast<int>(points * 20.0 / 12.0 + 0.5);
}

}  // namespace torvex::layout
