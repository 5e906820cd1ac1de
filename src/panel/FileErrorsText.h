// The text of the "File errors" box.
#pragma once

#include <QString>
#include <string_view>

namespace torvex::panel {

constexpr int kFileErrorsLines = 200;
constexpr int kFileErrorsLineLength = 200;

// LoadErrors with each CR shown as a line break, its bytes taken one character each. A report
// of more than kFileErrorsLines lines shows that many and then a line saying how many more
// there were; a line longer than kFileErrorsLineLength is cut short, so that one huge source
// line cannot swamp the box.
QString FileErrorsText(std::string_view loadErrors);

}  // namespace torvex::panel
