/*
 * Makes the text of an error box in two steps: FileErrorsReport gives the load errors their line
 * breaks, then FileErrorsText copies the report cut to a limited number of lines, each of limited
 * length. One template does the cutting for bytes and for UTF-16, so both overloads follow the
 * same rules. It looks for '\n' alone, so a report that still has its CRs would count as one line.
 */
#include "console/FileErrorsText.h"

#include <algorithm>

namespace torvex::console {

std::string FileErrorsReport(std::string_view loadErrors) {
    std::string report(loadErrors);
    std::replace(report.begin(), report.end(), '\r', '\n');
    return report;
}

namespace {

template <typename Char>
std::basic_string<Char> CutShort(std::basic_string_view<Char> report, int lines) {
    using View = std::basic_string_view<Char>;
    // A caller can ask for fewer lines but not for more. A count of 0 or less leaves just the
    // closing line of a report that isn't empty.
    lines = std::clamp(lines, 0, kFileErrorsLines);
    const auto longest = static_cast<std::size_t>(kFileErrorsLineLength);
    std::basic_string<Char> text;
    std::size_t start = 0;
    for (int shown = 0; start < report.size() && shown < lines; ++shown) {
        std::size_t end = report.find(Char('\n'), start);
        const std::size_t next = end == View::npos ? report.size() : end + 1;
        if (end == View::npos)
            end = report.size();
        text += report.substr(start, std::min(end - start, longest));
        if (end - start > longest)
            text.append(3, Char('.'));
        text += report.substr(end, next - end);  // the line break, if any
        start = next;
    }
    if (start < report.size()) {
        const View rest = report.substr(start);
        const auto breaks =
            static_cast<std::size_t>(std::count(rest.begin(), rest.end(), Char('\n')));
        // A last line without a break counts too: "a\nb" has one break and gives 2, "a\nb\n" has
        // two and also gives 2.
        const std::size_t more = breaks + (report.back() == Char('\n') ? 0 : 1);
        const std::string closing =
            "... and " + std::to_string(more) + (more == 1 ? " more line" : " more lines");
        text.append(closing.begin(), closing.end());
    }
    return text;
}

}  // namespace

std::string FileErrorsText(std::string_view report, int lines) {
    return CutShort(report, lines);
}

std::u16string FileErrorsText(std::u16string_view report, int lines) {
    return CutShort(report, lines);
}

std::string FileLine(std::string_view file) {
    return "File: " + std::string(file);
}

}  // namespace torvex::console
