// The panel as the page draws it, in CSS pixels: everything the layout table places, with its
// colours, captions, names and the shapes of the pictures, as one JSON text.
#pragma once

#include <string>

#include "console/Console.h"

namespace torvex::web {

std::string PageLayoutJson(const console::Console& console);

}  // namespace torvex::web
