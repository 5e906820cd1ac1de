// One source line into memory: an optional label, then at most one statement; whatever
// follows the statement is ignored.
#include "assembler/AssemblerState.h"
#include "isa/Mnemonics.h"
#include "words/SixBitChars.h"

namespace torvex {

void Assembler::State::AssembleLine(std::string_view line) {
    scanner.Start(line);
    scanner.NextToken();
    const std::string_view first = scanner.Token;
    if (scanner.TokenType == TokenWord && first.size() >= 2 && first.back() == ',') {
        DefineLabel(first.substr(0, first.size() - 1), LocationCounter);
        scanner.NextToken();
    }
    // An abandoned line keeps what it stored and defined; the user learns why the words
    // after it moved up by one.
    const std::string_view error = Statement();
    if (!error.empty())
        ReportError(error);
}

std::string_view Assembler::State::Statement() {
    switch (scanner.TokenType) {
        case TokenNumber: {
            std::string_view digits = scanner.Token;
            const Value number = ParseOctal(digits);
            if (!number.error.empty())
                return number.error;
            StoreWord(number.value);
            return {};
        }
        case TokenWord:
            return WordStatement();
        case TokenText:
            for (const char ch : scanner.Token) {
                const int code = SixBitCode(ch);
                StoreWord(code < 0 ? 077 : code);
            }
            return {};
        default:  // a comment or nothing
            return {};
    }
}

std::string_view Assembler::State::WordStatement() {
    int code = MnemonicCode(scanner.Token);
    if (code == NoValue) {
        std::string_view text = scanner.Token;
        const Value value = EvaluateOperand(text, LocationCounter, false);
        if (!value.error.empty())
            return value.error;
        StoreWord(value.value == NoValue ? 0 : value.value);
        return {};
    }
    if (IsMemoryReference(code)) {
        scanner.NextToken();
        if (scanner.TokenType == TokenWord && scanner.Token == "I") {
            code += 020;
            scanner.NextToken();
        }
        std::string_view text = scanner.Token;
        const Value operand = EvaluateOperand(text, LocationCounter, true);
        if (!operand.error.empty())
            return operand.error;
        if (operand.value == NoValue) {
            StoreWord(code);
        } else if (PageOf(operand.value & 0xFF) != PageOf(LocationCounter)) {
            ReportError(PageReport(-1));
            StoreWord(code);
        } else {
            StoreWord(code + (operand.value & 017));
        }
        return {};
    }
    if (IsInputOutput(code)) {
        scanner.NextToken();
        std::string_view text = scanner.Token;
        const Value operand = EvaluateOperand(text, -1, false);
        if (!operand.error.empty())
            return operand.error;
        StoreWord(code + (operand.value == NoValue ? 0 : 010 * (operand.value & 1)));
        return {};
    }
    StoreWord(code);
    return {};
}

void Assembler::State::StoreWord(int value) {
    memory.Store(LocationCounter, value);
    ++WordsStored;
    if (storeObserver)
        storeObserver(LocationCounter);
    if (LocationCounter < kMemorySize - 1)
        ++LocationCounter;
}

}  // namespace torvex
