// The measuring tools start Qt as the emulator's main() does, with the display defaults that
// main() sets where the user has not set them (panel/DisplayDefaults.h). --qt-defaults, given
// first, leaves them out, for measuring what they are worth.
#pragma once

#include <cstring>

#include "panel/DisplayDefaults.h"

namespace torvex::bench {

// Before the QApplication: sets the display defaults, or takes --qt-defaults out of the
// arguments instead.
inline void ApplyDisplayOption(int& argc, char**& argv) {
    if (argc > 1 && std::strcmp(argv[1], "--qt-defaults") == 0) {
        argv[1] = argv[0];
        --argc;
        ++argv;
    } else {
        panel::SetDisplayDefaults();
    }
}

}  // namespace torvex::bench
