// A text of the core's, as Qt holds text.
#pragma once

#include <QString>
#include <string_view>

namespace torvex::windows {

inline QString CoreText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace torvex::windows
