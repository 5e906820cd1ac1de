// The texts of the "File errors" box: the whole report, for its scrollable area, and the lines
// of it that the box shows as its text.
#pragma once

#include <QString>
#include <string_view>

namespace torvex::panel {

constexpr int kFileErrorsLines = 200;
constexpr int kFileErrorsLineLength = 200;

// LoadErrors whole, each byte taken as one character and each CR shown as a line break.
QString FileErrorsReport(std::string_view loadErrors);

// The box's text: the first `lines` lines of a report (at most kFileErrorsLines), then, if
// there were more, a line saying how many; a line longer than kFileErrorsLineLength is cut
// short, so that one huge source line cannot swamp the box.
QString FileErrorsText(const QString& report, int lines = kFileErrorsLines);

}  // namespace torvex::panel
