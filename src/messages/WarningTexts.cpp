/*
 * Words the warnings, both for notes made while assembling and for names still undefined at the
 * end. Source text is passed through ReportLine before it is quoted, and addresses and words are
 * shown in octal.
 */
#include "messages/WarningTexts.h"

#include "assembler/ReportLine.h"
#include "words/OctalText.h"

namespace torvex {

std::string NoteMessage(const Note& note) {
    const std::string text = ReportLine(note.text);
    switch (note.kind) {
        case NoteKind::kLowercaseIndirect:
            return "lowercase i after " + text + " is read as a name, not as I (indirect)";
        case NoteKind::kIgnoredText:
            return "text after the statement is ignored: " + text;
        case NoteKind::kNotOctal:
            return text + " is not an octal number: only " + std::string(note.part) + " is read";
        case NoteKind::kDigitName:
            return text + " is not an octal number: it is read as a name";
        case NoteKind::kBeyondMemory:
            return "the program is longer than memory: from here on each word replaces the one "
                   "at 377";
        case NoteKind::kLabelAgain:
            // The value is the label's earlier one, in octal: 10 shows as "012".
            return "label " + text + " is defined again (it was " + OctalText(note.value) + ")";
    }
    // Reached only by a kind without a case above; the quoted text then stands alone.
    return text;
}

std::string NeverDefinedMessage(std::string_view name, int address, int word) {
    return ReportLine(name) + " is never defined: the word at " + OctalText(address) +
           " keeps its bare code " + OctalText(word);
}

}  // namespace torvex
