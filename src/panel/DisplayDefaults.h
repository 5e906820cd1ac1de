// The settings of Qt's display back end that the panel runs cheapest with, chosen before Qt
// starts, and only where the user has not chosen them. Measured at FAST under a real X server
// (docs/measurements/fast-cpu.md): Qt's X11 backing store with shared-memory images waits
// for an X round trip before it repaints an area that it flushed since the last one, which at
// FAST is every tick; without shared memory the few small discs a tick go through the socket
// instead, at a fraction of the cost.
#pragma once

namespace torvex::panel {

// Call before the QApplication is made. Touches nothing that the user has set, even to empty.
void SetDisplayDefaults();

}  // namespace torvex::panel
