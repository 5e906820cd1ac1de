// A window opened beside the panel, placed twice: at once, from the frame the panel has (a
// window not shown yet has none), and again once the window manager has framed the window
// itself, with the frame it really got. The two differ: a resizable window has borders and
// handles the panel, of fixed size, lacks, and a frame counted short puts the window's bottom
// off a 768-line screen.
#pragma once

#include <QList>

class QWidget;

namespace torvex::panel {

// others: the windows already open beside the panel (null or hidden ones are passed over).
void PlaceBesideThePanel(QWidget& panel, QWidget& window, const QList<QWidget*>& others);

}  // namespace torvex::panel
