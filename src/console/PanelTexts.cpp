/*
 * Finds a text by scanning kPanelTexts from the front for an exact, case-sensitive name, giving an
 * empty view when none matches.
 */
#include "console/PanelTexts.h"

#include <algorithm>

namespace torvex::console {

std::string_view PanelText(std::string_view name) {
    const auto* found = std::find_if(kPanelTexts.begin(), kPanelTexts.end(),
                                     [name](const NamedText& text) { return text.name == name; });
    return found == kPanelTexts.end() ? std::string_view() : found->text;
}

}  // namespace torvex::console
