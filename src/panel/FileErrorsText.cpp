#include "panel/FileErrorsText.h"

#include <algorithm>

namespace torvex::panel {

QString FileErrorsReport(std::string_view loadErrors) {
    QString report =
        QString::fromLatin1(loadErrors.data(), static_cast<qsizetype>(loadErrors.size()));
    report.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return report;
}

QString FileErrorsText(const QString& report, int lines) {
    lines = std::clamp(lines, 0, kFileErrorsLines);
    QString text;
    qsizetype start = 0;
    int shownLines = 0;
    for (; start < report.size() && shownLines < lines; ++shownLines) {
        qsizetype end = report.indexOf(QLatin1Char('\n'), start);
        const qsizetype next = end < 0 ? report.size() : end + 1;
        if (end < 0)
            end = report.size();
        text += QStringView(report).sliced(start,
                                           std::min<qsizetype>(end - start, kFileErrorsLineLength));
        if (end - start > kFileErrorsLineLength)
            text += QStringLiteral("...");
        text += QStringView(report).sliced(end, next - end);  // the line break, if any
        start = next;
    }
    if (start < report.size()) {
        const qsizetype rest = QStringView(report).sliced(start).count(QLatin1Char('\n'));
        const qsizetype more = rest + (report.endsWith(QLatin1Char('\n')) ? 0 : 1);
        text += QStringLiteral("... and %1 more %2").arg(more).arg(more == 1 ? "line" : "lines");
    }
    return text;
}

}  // namespace torvex::panel
