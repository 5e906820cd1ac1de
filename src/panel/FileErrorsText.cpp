#include "panel/FileErrorsText.h"

namespace torvex::panel {

namespace {

QString FromBytes(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

QString FileErrorsReport(std::string_view loadErrors) {
    return FromBytes(console::FileErrorsReport(loadErrors));
}

QString FileErrorsText(const QString& report, int lines) {
    return FromBytes(console::FileErrorsText(report.toLatin1().toStdString(), lines));
}

}  // namespace torvex::panel
