// What a screen reader hears of the lamps and switches: their names and positions, read from
// their state when asked, so a lamp that changes 200 times a second costs nothing while no
// screen reader listens. The lamps, which are not widgets, are the children of their surface.
#pragma once

class QWidget;

namespace torvex::panel {

class LampSurface;

// Makes Qt ask us for the lamps' and switches' accessible views; once is enough.
void InstallPanelAccessibility();

// Tells a listening screen reader that the widget's spoken name has changed.
void AnnounceNameChange(QWidget* widget);

// The same for the lamp of the surface with that index.
void AnnounceLampChange(LampSurface& surface, int index);

}  // namespace torvex::panel
