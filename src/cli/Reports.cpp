#include "cli/Reports.h"

#include "assembler/ReportLine.h"
#include "cli/VisibleText.h"

namespace torvex::cli {

std::string_view ShownLine(const Place& place, std::string& buffer) {
    if (place.cut || place.source.size() <= kReportLineLimit)
        return place.source;
    buffer = ReportLine(place.source);
    return buffer;
}

void TextReports::Print(const Place& place, std::string_view kind, std::string_view message) {
    std::string cut, file, shownMessage, line;
    err_ << VisibleText(files_[place.file], file) << ':' << place.line << ": " << kind
         << VisibleText(message, shownMessage) << "\n    "
         << VisibleText(ShownLine(place, cut), line) << '\n';
}

void TextReports::Complaint(const Place& place, std::string_view message) {
    ++complaints;
    Print(place, "", message);
}

void TextReports::Warning(const Place& place, std::string_view message) {
    ++warnings;
    Print(place, "warning: ", message);
}

}  // namespace torvex::cli
