/*
 * Formats a message by its kind; only complaints and warnings carry a line number and source line.
 */
#include "messages/MessageText.h"

namespace torvex {

std::string MessageText(const Message& message) {
    switch (message.kind) {
        case MessageKind::kSummary:
            return message.text;
        case MessageKind::kNotice:
            return message.file.empty() ? message.text : message.file + ": " + message.text;
        case MessageKind::kComplaint:
        case MessageKind::kWarning:
            break;
    }
    // A complaint has no tag, as in "prog.asm:3: MESSAGE"; a warning has "warning: " before its
    // text.
    return message.file + ':' + std::to_string(message.line) + ": " +
           (message.kind == MessageKind::kWarning ? "warning: " : "") + message.text + "\n    " +
           message.source;
}

}  // namespace torvex
