// Operands that involve names: symbols, pending references and the relative forms.
#include "assembler/AssemblerState.h"
#include "assembler/Reports.h"

namespace torvex {

namespace {

bool IsRelative(std::string_view text) {
    return text.size() >= 2 && text[0] == '.' && (text[1] == '+' || text[1] == '-');
}

// Decimal digits only: with no octal value, such a text holds an 8 or a 9.
bool IsDigitName(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

void Assembler::State::AddPendingReference(std::string_view name, int address, bool pageRelative) {
    if (!pending.Add(name, address, pageRelative))
        ReportError(reports::kPendingTableFull);
}

// A number, a character literal or a symbol; strips text as ParseOctal does.
Value Assembler::State::PlainValue(std::string_view& text) const {
    // Most operands are names: a text that neither starts with a digit nor has a space to
    // strip at either end is no number.
    const bool maybeNumber = text.empty() || (text.front() >= '0' && text.front() <= '9') ||
                             text.front() == ' ' || text.back() == ' ';
    const Value number = maybeNumber ? ParseOctal(text) : Value{NoValue};
    if (!number.error.empty() || number.value != NoValue)
        return number;
    const int character = CharacterLiteral(text);
    if (character != NoValue)
        return {character};
    return {LookupSymbol(text)};
}

Value Assembler::State::EvaluateOperand(std::string_view& text, int location, bool pageRelative) {
    const Value plain = PlainValue(text);
    if (!plain.error.empty() || plain.value != NoValue)
        return plain;
    if (IsRelative(text))
        return RelativeForm(text, location);
    if (noteObserver && IsDigitName(text))
        Notify({NoteKind::kDigitName, text});
    // Only a name with no definition at all yet waits; -1 means no word waits for it.
    if (location >= 0)
        AddPendingReference(text, location, pageRelative);
    return {NoValue};
}

// ".+" or ".-" and an operand, counted from location. The operand counts from -1 and may be
// a relative form itself: the chain is walked in a loop rather than by recursion, so that a
// line of a million ".+" cannot exhaust the stack. No level records a pending reference.
Value Assembler::State::RelativeForm(std::string_view text, int location) {
    relativeSigns.clear();
    Value offset{NoValue};
    do {
        relativeSigns.push_back(text[1]);
        text.remove_prefix(2);
        offset = PlainValue(text);
        if (!offset.error.empty())
            return offset;
    } while (offset.value == NoValue && IsRelative(text));

    if (offset.value == NoValue) {
        // Counting with the mark itself would move the word by 32768; instead the user
        // learns of it, and the word is stored as for an operand without a value.
        ReportError(reports::kOffsetHasNoValue);
        return {NoValue};
    }
    int value = offset.value;
    for (std::size_t level = relativeSigns.size(); level-- > 0;) {
        const int from = level == 0 ? location : -1;
        if (relativeSigns[level] == '+')
            value = from + value;
        else
            value = from - value;
        if (value < -32768 || value > 32767)
            return {NoValue, reports::kValueOutOfRange};
        // -32768 is in range but is NoValue's mark: as an inner operand it is an offset
        // without a value; as the whole result it is an operand without a value.
        if (value == NoValue && level != 0) {
            ReportError(reports::kOffsetHasNoValue);
            return {NoValue};
        }
    }
    return {value};
}

}  // namespace torvex
