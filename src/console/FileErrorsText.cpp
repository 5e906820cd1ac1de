#include "console/FileErrorsText.h"

#include <algorithm>

namespace torvex::console {

std::string FileErrorsReport(std::string_view loadErrors) {
    std::string report(loadErrors);
    std::replace(report.begin(), report.end(), '\r', '\n');
    return report;
}

std::string FileErrorsText(std::string_view report, int lines) {
    lines = std::clamp(lines, 0, kFileErrorsLines);
    const auto longest = static_cast<std::size_t>(kFileErrorsLineLength);
    std::string text;
    std::size_t start = 0;
    for (int shown = 0; start < report.size() && shown < lines; ++shown) {
        std::size_t end = report.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? report.size() : end + 1;
        if (end == std::string_view::npos)
            end = report.size();
        text += report.substr(start, std::min(end - start, longest));
        if (end - start > longest)
            text += "...";
        text += report.substr(end, next - end);  // the line break, if any
        start = next;
    }
    if (start < report.size()) {
        const std::string_view rest = report.substr(start);
        const auto breaks = static_cast<std::size_t>(std::count(rest.begin(), rest.end(), '\n'));
        const std::size_t more = breaks + (report.back() == '\n' ? 0 : 1);
        text += "... and " + std::to_string(more) + (more == 1 ? " more line" : " more lines");
    }
    return text;
}

std::string FileLine(std::string_view file) {
    return "File: " + std::string(file);
}

}  // namespace torvex::console
