/*
 * Turns the assembler's notes and the names left undefined into one-line warnings. Text taken from
 * the source passes through ReportLine first, and addresses and words are written by OctalText,
 * while OctalNumber serves values that may be larger than a word.
 */
#include "messages/WarningTexts.h"

#include "assembler/ReportLine.h"
#include "isa/MnemonicSpelling.h"
#include "words/OctalText.h"

namespace torvex {

namespace {

// A value of any size in octal, as its writer wrote it: 400, 77777.
std::string OctalNumber(int value) {
    std::string digits;
    // The lowest three bits become a digit put in front of those before: 256 gives 0, then 0, then
    // 4, so "400". Testing after the step lets 0 give "0" and not an empty string. Values are
    // expected to be 0 or more.
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + (value & 7)));
        value >>= 3;
    } while (value > 0);
    return digits;
}

}  // namespace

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
            return "label " + text + " is defined again (it was " + OctalText(note.value) + ")";
        case NoteKind::kTooLarge:
            return OctalNumber(note.value) + " does not fit in a word: " + OctalText(note.value) +
                   " is stored";
    }
    // Reached only by a kind that has no case above; its text is then shown bare.
    return text;
}

// A guess is tried only for a whole-value name; when none is found, or the name is an operand, the
// second text is used. Only that one needs address and word.
std::string NeverDefinedMessage(std::string_view name, int address, int word, bool wholeValue) {
    // A statement that is a bare name was most likely meant as an instruction.
    if (const std::string_view mnemonic = wholeValue ? MnemonicOneEditAway(name) : "";
        !mnemonic.empty())
        return ReportLine(name) + " is never defined; did you mean " + std::string(mnemonic) + "?";
    return ReportLine(name) + " is never defined: the word at " + OctalText(address) +
           " keeps its bare code " + OctalText(word);
}

std::string StartMessage(int pc, int first) {
    return "PC is " + OctalText(pc) + ": LOAD ADDR " + OctalText(first) + " to run from the start";
}

}  // namespace torvex
