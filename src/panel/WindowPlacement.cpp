#include "panel/WindowPlacement.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace torvex::panel {

namespace {

// The area of a and b in common.
qint64 Overlap(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64{common.width()} * common.height();
}

qint64 Covered(const QRect& window, const QRect& panel, const QList<QRect>& others) {
    qint64 covered = Overlap(window, panel);
    for (const QRect& other : others)
        covered += Overlap(window, other);
    return covered;
}

// rect moved the least to lie within screen (its top left corner, if it is larger).
QRect Within(QRect rect, const QRect& screen) {
    rect.moveLeft(
        std::max(screen.left(), std::min(rect.left(), screen.right() - rect.width() + 1)));
    rect.moveTop(std::max(screen.top(), std::min(rect.top(), screen.bottom() - rect.height() + 1)));
    return rect;
}

bool CoversAny(const QRect& rect, const QList<QRect>& others) {
    return std::any_of(others.begin(), others.end(),
                       [&](const QRect& other) { return Overlap(rect, other) > 0; });
}

bool Free(const QRect& window, const QRect& screen, const QRect& panel,
          const QList<QRect>& others) {
    return screen.contains(window) && Covered(window, panel, others) == 0;
}

// The places beside anchor, in the order they are preferred: right, below, left, above, each
// lined up with the anchor's top or left edge and, failing that, moved along that edge onto
// the screen.
QList<QRect> Beside(const QRect& anchor, const QSize& size, int gap, const QRect& screen) {
    const QRect right(QPoint(anchor.right() + 1 + gap, anchor.top()), size);
    const QRect below(QPoint(anchor.left(), anchor.bottom() + 1 + gap), size);
    const QRect left(QPoint(anchor.left() - gap - size.width(), anchor.top()), size);
    const QRect above(QPoint(anchor.left(), anchor.top() - gap - size.height()), size);
    QList<QRect> places;
    for (const QRect& place : {right, below, left, above}) {
        places << place;
        QRect along = Within(place, screen);
        // Only along the edge: across it the window would cover its anchor.
        if (place.left() == right.left() || place.left() == left.left())
            along.moveLeft(place.left());
        else
            along.moveTop(place.top());
        places << along;
    }
    return places;
}

std::optional<QRect> FreePlace(const QRect& screen, const QRect& panel, const QSize& size,
                               const QList<QRect>& others) {
    for (const int gap : {kWindowGap, 0}) {
        QList<QRect> anchors{panel};
        anchors += others;
        for (const QRect& anchor : anchors) {
            for (const QRect& place : Beside(anchor, size, gap, screen)) {
                if (Free(place, screen, panel, others))
                    return place;
            }
        }
    }
    return std::nullopt;
}

// The panel moved as little as it takes for the window to fit beside it, to the right or
// below, on a screen that is wide or tall enough for both.
std::optional<Placement> MovingThePanel(const QRect& screen, const QRect& panel, const QSize& size,
                                        const QList<QRect>& others) {
    for (const int gap : {kWindowGap, 0}) {
        for (const bool across : {true, false}) {
            const QSize both = across ? QSize(panel.width() + gap + size.width(),
                                              std::max(panel.height(), size.height()))
                                      : QSize(std::max(panel.width(), size.width()),
                                              panel.height() + gap + size.height());
            if (both.width() > screen.width() || both.height() > screen.height())
                continue;
            const QRect group = Within(QRect(panel.topLeft(), both), screen);
            const QRect moved(group.topLeft(), panel.size());
            const QPoint corner = across ? QPoint(moved.right() + 1 + gap, moved.top())
                                         : QPoint(moved.left(), moved.bottom() + 1 + gap);
            const QRect window = Within(QRect(corner, size), screen);
            if (Free(window, screen, moved, others) && !CoversAny(moved, others))
                return Placement{moved, window};
        }
    }
    return std::nullopt;
}

}  // namespace

Placement PlaceBesidePanel(const QRect& screen, const QRect& panel, const QSize& window,
                           const QSize& minimum, const QList<QRect>& others) {
    const QSize size = window.boundedTo(screen.size());
    if (const std::optional<QRect> place = FreePlace(screen, panel, size, others))
        return {panel, *place};
    if (const std::optional<Placement> moved = MovingThePanel(screen, panel, size, others))
        return *moved;
    // Smaller, down to its minimum: as wide as the screen leaves beside the panel, or as tall
    // as it leaves below, the panel moved if need be.
    const QSize least = minimum.boundedTo(size);
    const QSize narrower(std::min(size.width(), screen.width() - panel.width()), size.height());
    const QSize lower(size.width(), std::min(size.height(), screen.height() - panel.height()));
    for (const QSize& smaller : {narrower, lower}) {
        if (smaller.width() < least.width() || smaller.height() < least.height())
            continue;
        if (const std::optional<QRect> place = FreePlace(screen, panel, smaller, others))
            return {panel, *place};
        if (const std::optional<Placement> moved = MovingThePanel(screen, panel, smaller, others))
            return *moved;
    }
    // No room: where it covers the least, on the screen.
    Placement best{panel, Within(QRect(panel.topLeft(), size), screen)};
    qint64 leastCovered = std::numeric_limits<qint64>::max();
    QList<QRect> anchors{panel};
    anchors += others;
    for (const QRect& anchor : anchors) {
        for (const QRect& place : Beside(anchor, size, kWindowGap, screen)) {
            const QRect onScreen = Within(place, screen);
            const qint64 covered = Covered(onScreen, panel, others);
            if (covered < leastCovered) {
                leastCovered = covered;
                best.window = onScreen;
            }
        }
    }
    return best;
}

}  // namespace torvex::panel
