#include "panel/FileErrorsText.h"

namespace torvex::panel {

QString FileErrorsText(std::string_view loadErrors) {
    QString text;
    int lines = 0;
    while (!loadErrors.empty()) {
        const auto end = loadErrors.find('\r');
        const std::string_view line = loadErrors.substr(0, end);
        if (++lines <= kFileErrorsLines) {
            const auto shown = std::min<std::size_t>(line.size(), kFileErrorsLineLength);
            text += QString::fromLatin1(line.data(), static_cast<qsizetype>(shown));
            if (shown < line.size())
                text += QStringLiteral("...");
            if (end != std::string_view::npos)
                text += QLatin1Char('\n');
        }
        loadErrors.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
    }
    if (const int more = lines - kFileErrorsLines; more > 0)
        text += QStringLiteral("... and %1 more %2").arg(more).arg(more == 1 ? "line" : "lines");
    return text;
}

}  // namespace torvex::panel
