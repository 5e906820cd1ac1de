// The example programs File > Examples lists: those installed beside the program, or, for a
// program run from its build, the source tree's examples/.
#pragma once

#include <QStringList>

namespace torvex::panel {

// The folder that holds them; empty when there is none.
QString ExamplesFolder();
// Their whole paths, sorted by name.
QStringList ExampleFiles();

}  // namespace torvex::panel
