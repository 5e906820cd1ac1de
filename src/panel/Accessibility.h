// What a screen reader hears of the lamps and switches: their names and positions, read from
// their state when asked, so a lamp that changes 200 times a second costs nothing while no
// screen reader listens.
#pragma once

class QWidget;

namespace torvex::panel {

// Makes Qt ask us for the lamps' and switches' accessible views; once is enough.
void InstallPanelAccessibility();

// Tells a listening screen reader that the widget's spoken name has changed.
void AnnounceNameChange(QWidget* widget);

}  // namespace torvex::panel
