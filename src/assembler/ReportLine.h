// The source line as a report holds it. A report repeats the line it was made on, and one
// line may cause hundreds of reports: a very long line is cut, so that what the reports hold
// grows with their number, never with their number times the line's length.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace torvex {

// Lines of up to this many bytes are held whole.
constexpr std::size_t kReportLineLimit = 1000;

// Appends line to out: whole when it has at most kReportLineLimit bytes, otherwise its first
// kReportLineLimit bytes (fewer when that would split a UTF-8 sequence) and the mark
// " [... N more bytes]" naming how many were left out.
void AppendReportLine(std::string& out, std::string_view line);

std::string ReportLine(std::string_view line);

}  // namespace torvex
