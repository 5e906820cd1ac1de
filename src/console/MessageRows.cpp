/*
 * Turns a message into a list row of one of two shapes. A summary or a notice is a single text in
 * the first cell and returns early, with the other four cells left empty; a complaint or a warning
 * fills the cells and has its source line in the tool tip. A view should therefore look at whole
 * before it reads the cells.
 */
#include "console/MessageRows.h"

#include "words/OctalText.h"

namespace torvex::console {

MessageRow RowOf(const Message& message) {
    MessageRow row{};
    row.address = message.address;
    switch (message.kind) {
        case MessageKind::kComplaint:
            row.kind = "complaint";
            break;
        case MessageKind::kWarning:
            row.kind = "warning";
            break;
        case MessageKind::kSummary:
            row.kind = "summary";
            break;
        case MessageKind::kNotice:
            row.kind = "notice";
            break;
    }
    row.whole = message.kind == MessageKind::kSummary || message.kind == MessageKind::kNotice;
    if (row.whole) {
        // A summary names its file already.
        row.cells[0] = message.kind == MessageKind::kSummary || message.file.empty()
                           ? message.text
                           : message.file + ": " + message.text;
        row.toolTip = row.cells[0];
        return row;
    }
    // Address 0 is a real word and is shown; a negative address leaves the cell empty and the last
    // tool tip line out.
    row.cells = {message.file + ':' + std::to_string(message.line),
                 message.address < 0 ? std::string() : OctalText(message.address), row.kind,
                 message.text, message.source};
    row.toolTip =
        row.cells[0] + ": " + row.cells[2] + ": " + message.text + "\n    " + message.source;
    if (message.address >= 0)
        row.toolTip += "\nChoose it to see the word at " + OctalText(message.address) +
                       " in the memory window";
    return row;
}

}  // namespace torvex::console
