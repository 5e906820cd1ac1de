/*
 * Converts between the core's strings and Qt's; the core itself composes the text.
 */
#include "panel/FileErrorsText.h"

namespace torvex::panel {

namespace {

QString FromBytes(const std::string& bytes) {
    // Latin-1 gives each byte the character of the same value: E9 becomes U+00E9.
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

QString FileErrorsReport(std::string_view loadErrors) {
    return FromBytes(console::FileErrorsReport(loadErrors));
}

QString FileErrorsText(const QString& report, int lines) {
    const QStringView text(report);
    return QString::fromStdU16String(console::FileErrorsText(
        std::u16string_view(text.utf16(), static_cast<std::size_t>(text.size())), lines));
}

}  // namespace torvex::panel
