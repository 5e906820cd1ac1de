// The shapes of the panel's pictures, in pixels from a picture's top-left corner: the desktop
// paints them with its painter, the browser with its canvas, from these same numbers.
#pragma once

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

constexpr Shape kLogoPicture{0, 0, 40, 40};

}  // namespace torvex::layout
