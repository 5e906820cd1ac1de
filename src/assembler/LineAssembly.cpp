// One source line into memory: an optional label, then at most one statement; whatever
// follows the statement is ignored.
#include "assembler/AssemblerState.h"
#include "isa/Mnemonics.h"
#include "words/SixBitChars.h"

namespace torvex {

namespace {

bool IsDecimalDigit(std::string_view ch) {
    return ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9';
}

}  // namespace

void Assembler::State::AssembleLine(std::string_view line) {
    scanner.Start(line);
    beyondNoted = false;
    lineExplained = false;
    scanner.NextToken();
    const std::string_view first = scanner.Token;
    if (IsLabelDefinition(scanner.TokenType, first)) {
        DefineLabel(first.substr(0, first.size() - 1), LocationCounter);
        scanner.NextToken();
    }
    // An abandoned line keeps what it stored and defined; the user learns why the words
    // after it moved up by one.
    const std::string_view error = Statement();
    if (!error.empty())
        ReportError(error);
    else if (noteObserver)
        NoteIgnoredText();
}

// The scanner ends a number at the first digit that is not octal: "18" is the number 1 and the
// word "8". The digits after it are taken as part of the note, not as ignored text.
void Assembler::State::NoteDigitsAfterNumber() {
    if (!noteObserver || scanner.TokenType != TokenNumber || !IsDecimalDigit(scanner.CurChar))
        return;
    const std::string_view read = scanner.Token;
    // The number's position, counted from 1 as the scanner counts.
    const std::size_t start = static_cast<std::size_t>(read.data() - scanner.SourceLine.data()) + 1;
    while (IsDecimalDigit(scanner.CurChar))
        scanner.NextChar();
    Notify({NoteKind::kNotOctal, scanner.ReadSince(start), read});
}

// Only the low 8 bits of a value reach memory: 400 is stored as 000. (A value below 0 is the
// machine's own way of writing 377 as -1, and is left alone.)
void Assembler::State::NoteTooLarge(std::string_view text, int value) {
    if (noteObserver && value > 0377)
        Notify({NoteKind::kTooLarge, text, {}, value});
}

// Reads on after the statement, which the assembler itself never does.
void Assembler::State::NoteIgnoredText() {
    if (lineExplained)
        return;
    scanner.NextToken();
    if (scanner.TokenType == TokenEnd || scanner.TokenType == TokenComment)
        return;
    // A quoted text's token starts after its quote.
    const auto start = static_cast<std::size_t>(scanner.Token.data() - scanner.SourceLine.data()) -
                       (scanner.TokenType == TokenText ? 1 : 0);
    std::string_view rest = scanner.SourceLine.substr(start);
    while (!rest.empty() && IsBlank(rest.substr(rest.size() - 1)))
        rest.remove_suffix(1);
    Notify({NoteKind::kIgnoredText, rest});
}

std::string_view Assembler::State::Statement() {
    const std::string_view token = scanner.Token;
    switch (scanner.TokenType) {
        case TokenNumber: {
            std::string_view digits = token;
            const Value number = ParseOctal(digits);
            if (!number.error.empty())
                return number.error;
            NoteTooLarge(digits, number.value);
            StoreWord(number.value);
            NoteDigitsAfterNumber();
            return {};
        }
        case TokenWord:
            return WordStatement(token);
        case TokenText:
            for (const char ch : token) {
                const int code = SixBitCode(ch);
                StoreWord(code < 0 ? 077 : code);
            }
            return {};
        default:  // a comment or nothing
            return {};
    }
}

std::string_view Assembler::State::WordStatement(std::string_view word) {
    int code = MnemonicCode(word);
    if (code == NoValue) {
        std::string_view text = word;
        const Value value = EvaluateOperand(text, LocationCounter, false);
        if (!value.error.empty())
            return value.error;
        NoteTooLarge(text, value.value);
        StoreWord(value.value == NoValue ? 0 : value.value);
        return {};
    }
    if (IsMemoryReference(code)) {
        scanner.NextToken();
        if (scanner.TokenType == TokenWord && scanner.Token == "I") {
            code += 020;
            scanner.NextToken();
        } else if (noteObserver && scanner.TokenType == TokenWord && scanner.Token == "i") {
            // The operand meant to follow it is then ignored, which this note explains.
            Notify({NoteKind::kLowercaseIndirect, word});
            lineExplained = true;
        }
        std::string_view text = scanner.Token;
        const Value operand = EvaluateOperand(text, LocationCounter, true);
        if (!operand.error.empty())
            return operand.error;
        NoteTooLarge(text, operand.value);
        if (operand.value == NoValue) {
            StoreWord(code);
        } else if (PageOf(operand.value & 0xFF) != PageOf(LocationCounter)) {
            ReportError(PageReport(-1));
            StoreWord(code);
        } else {
            StoreWord(code + (operand.value & 017));
        }
        NoteDigitsAfterNumber();
        return {};
    }
    if (IsInputOutput(code)) {
        scanner.NextToken();
        std::string_view text = scanner.Token;
        const Value operand = EvaluateOperand(text, -1, false);
        if (!operand.error.empty())
            return operand.error;
        StoreWord(code + (operand.value == NoValue ? 0 : 010 * (operand.value & 1)));
        NoteDigitsAfterNumber();
        return {};
    }
    StoreWord(code);
    return {};
}

void Assembler::State::StoreWord(int value) {
    memory.Store(LocationCounter, value);
    ++wordsStored;
    if (storeObserver)
        storeObserver(LocationCounter);
    const bool atLast = LocationCounter == kMemorySize - 1;
    if (atLast && lastWordStored && noteObserver && !beyondNoted) {
        beyondNoted = true;
        Notify({NoteKind::kBeyondMemory});
    }
    if (atLast)
        lastWordStored = true;
    else
        ++LocationCounter;
}

}  // namespace torvex
