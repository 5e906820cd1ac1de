#include "cli/Reports.h"

#include <cstdint>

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

void TextReports::Print(const Place& place, std::string_view kind, std::string_view message) {
    std::string cut, line;
    char digits[24];
    char* const end = digits + sizeof digits;
    char* first = end;
    for (std::uint64_t n = place.line; first == end || n != 0; n /= 10)
        *--first = static_cast<char>('0' + n % 10);
    err_.Put(shownFiles_[place.file], ':',
             std::string_view(first, static_cast<std::size_t>(end - first)), ": ", kind, message,
             "\n    ", VisibleText(ShownLine(place, cut), line), '\n');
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
