/*
 * Carries the console's reports into QString and back. Report bytes are read as Latin-1, one
 * character for each byte, so none is rejected or merged with its neighbour; only the closing line
 * is decoded as a system file name.
 */
#include "panel/FileErrorsText.h"

#include "panel/SystemNames.h"

namespace torvex::panel {

namespace {

QString FromBytes(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

QString FileErrorsReport(std::string_view loadErrors) {
    return FromBytes(console::FileErrorsReport(loadErrors));
}

QString FileErrorsReport(const console::Load& load) {
    const QString report = FromBytes(std::string(console::ReportBeforeClosing(load)));
    if (load.closingLine.empty())
        return report;
    return report + NameFromSystem(load.closingLine) + QLatin1Char('\n');
}

// Handing over UTF-16 keeps characters of that name which Latin-1 lacks.
QString FileErrorsText(const QString& report, int lines) {
    const QStringView text(report);
    return QString::fromStdU16String(console::FileErrorsText(
        std::u16string_view(text.utf16(), static_cast<std::size_t>(text.size())), lines));
}

}  // namespace torvex::panel
