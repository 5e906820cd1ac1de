// The texts of the "File errors" box as Qt shows them; the core writes them.
#pragma once

#include <QString>
#include <string_view>

#include "console/FileErrorsText.h"
#include "console/FileSession.h"

namespace torvex::panel {

using console::kFileErrorsLines;

// LoadErrors whole, each byte taken as one character and each CR shown as a line break.
QString FileErrorsReport(std::string_view loadErrors);
// A load's whole report, the same way, with its closing line's file name read as the system's
// bytes of a name.
QString FileErrorsReport(const console::Load& load);

// See console::FileErrorsText. A character of the report that is no byte (of a file name in a
// line the window adds) is kept.
QString FileErrorsText(const QString& report, int lines = kFileErrorsLines);

}  // namespace torvex::panel
