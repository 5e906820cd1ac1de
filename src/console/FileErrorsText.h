// The texts of the "File errors" box, for any front end: the whole report, for a scrollable
// area, and the lines of it that the box shows as its text. Texts are bytes, each one
// character, as the assembler's reports are.
#pragma once

#include <string>
#include <string_view>

namespace torvex::console {

constexpr int kFileErrorsLines = 200;
constexpr int kFileErrorsLineLength = 200;
constexpr std::string_view kFileErrorsTitle = "File errors";

// LoadErrors whole, each CR a line break ('\n').
std::string FileErrorsReport(std::string_view loadErrors);

// The box's text: the first `lines` lines of a report (at most kFileErrorsLines), then, if
// there were more, a line saying how many; a line longer than kFileErrorsLineLength is cut
// short, so that one huge source line cannot swamp the box.
std::string FileErrorsText(std::string_view report, int lines = kFileErrorsLines);
// The same for a report held as UTF-16, as Qt holds text: a character that is no byte, of a
// file name, stays what it is.
std::u16string FileErrorsText(std::u16string_view report, int lines = kFileErrorsLines);

// The line under a box's text that names the file it is about, for a file the user did not just
// choose (the one Reload reads again): "File: sum.asm".
std::string FileLine(std::string_view file);

}  // namespace torvex::console
