#include "cli/Reports.h"

#include <charconv>

#include "assembler/ReportLine.h"
#include "cli/VisibleText.h"

namespace torvex::cli {

TextReports::TextReports(Output& err, std::span<const std::string> files) : err_(err) {
    shownFiles_.reserve(files.size());
    for (const std::string& file : files)
        shownFiles_.push_back(VisibleText(file));
}

std::string_view ShownLine(const Place& place, std::string& buffer) {
    if (place.cut || place.source.size() <= kReportLineLimit)
        return place.source;
    buffer = ReportLine(place.source);
    return buffer;
}

// A report that does not fit in the room left is written up to the first of its pieces that
// does not fit, and a terminal that shows standard output as well shows the report cut there:
// these stay the pieces reports have always been cut at.
void TextReports::Print(const Place& place, std::string_view kind, std::string_view message) {
    char digits[24];
    const char* const end = std::to_chars(digits, digits + sizeof digits, place.line).ptr;
    const std::string_view line(digits, static_cast<std::size_t>(end - digits));
    err_.Put(shownFiles_[place.file], ":", line, ": ", kind, message, "\n    ",
             VisibleText(ShownLine(place, cut_), shown_), "\n");
}

// A complaint's message is one of the assembler's own texts, which hold no control character.
void TextReports::Complaint(const Place& place, std::string_view message) {
    ++complaints;
    Print(place, "", message);
}

// A warning's message may quote the source.
void TextReports::Warning(const Place& place, std::string_view message) {
    ++warnings;
    std::string shown;
    Print(place, "warning: ", VisibleText(message, shown));
}

}  // namespace torvex::cli
