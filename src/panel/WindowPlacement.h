// Where a window opens beside the panel: wholly on the screen and over neither the panel nor
// the windows already open, when the screen has room for that, moving the panel if that is
// what it takes; otherwise where it covers the least, and never off the screen. Rectangles are
// frames, title bars and borders included, in the screen's coordinates.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

namespace torvex::panel {

struct Placement {
    QRect panel;   // where the panel is to be: as it was, unless it has to move
    QRect window;  // the new window's frame; no larger than it asked for, nor than the screen
};

// screen is the available area; panel the panel's frame; window the new window's frame size,
// minimum the least it may shrink to; others the frames of the windows already open beside.
Placement PlaceBesidePanel(const QRect& screen, const QRect& panel, const QSize& window,
                           const QSize& minimum, const QList<QRect>& others);

// The gap left between two windows when there is room for one.
constexpr int kWindowGap = 8;

}  // namespace torvex::panel
