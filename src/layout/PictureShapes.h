// The shapes of the panel's pictures, in pixels from a picture's top-left corner: the desktop
// paints them with its painter, the browser with its canvas, from these same numbers.
#pragma once

#include <array>

namespace torvex::layout {

struct Shape {
    int x, y, width, height;
};

// A lamp: a black square, and the square its disc fills (rows and columns 4 to 18).
constexpr Shape kLampPicture{0, 0, 23, 23};
constexpr Shape kLampDisc{4, 4, 15, 15};

// A paddle in position 0 (up) or 1 (down): its body, the block and the strip.
constexpr Shape kSwitchPicture{0, 0, 30, 45};
constexpr Shape SwitchBlock(int position) {
    return {1, position == 0 ? 8 : 22, 28, 15};
}
constexpr Shape SwitchStrip(int position) {
    return {1, position == 0 ? 3 : 37, 28, 5};
}

// An arrow: a black wedge on the panel grey, two full rows, then each row two pixels
// narrower at each side: 30, 30, 26, ..., 2.
constexpr Shape kArrowPicture{0, 0, 30, 9};
constexpr Shape ArrowRow(int row) {
    const int inset = row < 2 ? 0 : 2 * (row - 1);
    return {inset, row, kArrowPicture.width - 2 * inset, 1};
}

// The logo: black line art on the panel grey, a lamp with its rays over a toggle switch (its
// plate, pivot and lever), stroked 2 pixels wide with round ends.
constexpr Shape kLogoPicture{0, 0, 40, 40};
constexpr double kLogoPen = 2;
struct LogoCircle {
    double x, y, radius;
};
struct LogoLine {
    double x1, y1, x2, y2;
};
struct LogoPlate {
    double x, y, width, height, radius;
};
// In the order they are drawn, which the antialiased edges depend on.
constexpr LogoCircle kLogoLamp{20, 12, 6};
constexpr std::array<LogoLine, 5> kLogoRays = {{
    {20, 1.5, 20, 3.5},
    {9.5, 12, 11.5, 12},
    {28.5, 12, 30.5, 12},
    {12.5, 4.5, 14, 6},
    {27.5, 4.5, 26, 6},
}};
constexpr LogoPlate kLogoPlate{8, 27, 24, 10, 2};
constexpr LogoCircle kLogoPivot{20, 32, 2};
constexpr LogoLine kLogoLever{21.5, 30.5, 27, 22};

}  // namespace torvex::layout
