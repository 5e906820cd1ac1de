#include "panel/BesideThePanel.h"

#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "panel/WindowPlacement.h"

namespace torvex::panel {

namespace {

// How long a window manager may take to frame a new window, asked every kFrameCheck ms.
constexpr int kFrameChecks = 50;
constexpr int kFrameCheck = 20;

QMargins FrameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(),
            frame.right() - inside.right(), frame.bottom() - inside.bottom()};
}

void Place(QWidget& panel, QWidget& window, const QList<QWidget*>& others, const QMargins& frame) {
    const QScreen* on = panel.screen();
    if (on == nullptr)
        return;
    QList<QRect> beside;
    for (const QWidget* open : others) {
        if (open != nullptr && open != &window && open->isVisible())
            beside << open->frameGeometry();
    }
    const QRect panelFrame = panel.frameGeometry();
    const Placement placed =
        PlaceBesidePanel(on->availableGeometry(), panelFrame, window.size().grownBy(frame),
                         window.minimumSizeHint().grownBy(frame), beside);
    if (placed.panel != panelFrame)
        panel.move(placed.panel.topLeft());
    window.resize(placed.window.size().shrunkBy(frame));
    window.move(placed.window.topLeft());  // a window's position is its frame's
}

// Once the window has a frame of its own, placed again with it: the others as they are then.
void PlaceWhenFramed(QPointer<QWidget> panel, QPointer<QWidget> window,
                     QList<QPointer<QWidget>> others, const QMargins& guessed, int checks) {
    if (panel == nullptr || window == nullptr || !window->isVisible())
        return;
    const QMargins frame = FrameOf(*window);
    if (frame.isNull() && checks > 0) {
        QTimer::singleShot(kFrameCheck, window,
                           [=] { PlaceWhenFramed(panel, window, others, guessed, checks - 1); });
        return;
    }
    if (frame == guessed)
        return;  // placed right the first time, or no window manager frames windows at all
    QList<QWidget*> open;
    for (const QPointer<QWidget>& other : others)
        open << other.data();
    Place(*panel, *window, open, frame);
}

}  // namespace

void PlaceBesideThePanel(QWidget& panel, QWidget& window, const QList<QWidget*>& others) {
    // A window manager gives a new window a frame like the panel's, as a first guess.
    const QMargins guessed = FrameOf(panel);
    Place(panel, window, others, guessed);
    QList<QPointer<QWidget>> kept;
    for (QWidget* other : others)
        kept << QPointer<QWidget>(other);
    QTimer::singleShot(
        0, &window,
        [panel = QPointer<QWidget>(&panel), window = QPointer<QWidget>(&window), kept, guessed] {
            PlaceWhenFramed(panel, window, kept, guessed, kFrameChecks);
        });
}

}  // namespace torvex::panel
