#include "source/LineTokens.h"

#include "assembler/Scanner.h"
#include "isa/Mnemonics.h"
#include "words/Word.h"

namespace torvex::source {

namespace {

// Reads a line's tokens through the scanner's own calls and notes where each lies.
class Reader {
public:
    explicit Reader(std::string_view line) { scanner_.Start(line); }

    // The next token, or false at the end of the line.
    bool Next() {
        scanner_.SkipBlanks();
        start_ = scanner_.CurIndex();
        scanner_.NextToken();
        return scanner_.TokenType != TokenEnd;
    }
    TokenTypes Type() const { return scanner_.TokenType; }
    std::string_view Token() const { return scanner_.Token; }
    LineToken As(TokenPart part) const { return {start_, scanner_.CurIndex() - start_, part}; }

private:
    Scanner scanner_;
    std::size_t start_ = 0;
};

// An operand is the next token whatever its type; a comment there is read as a name.
TokenPart OperandPart(TokenTypes type) {
    switch (type) {
        case TokenNumber:
            return TokenPart::kNumber;
        case TokenText:
            return TokenPart::kText;
        default:
            return TokenPart::kName;
    }
}

}  // namespace

std::vector<LineToken> LineTokens(std::string_view line) {
    std::vector<LineToken> tokens;
    Reader reader(line);
    if (!reader.Next())
        return tokens;
    if (IsLabelDefinition(reader.Type(), reader.Token())) {
        tokens.push_back(reader.As(TokenPart::kLabel));
        if (!reader.Next())
            return tokens;
    }
    // The statement, in the order the line assembler reads it.
    switch (reader.Type()) {
        case TokenNumber:
            tokens.push_back(reader.As(TokenPart::kNumber));
            break;
        case TokenText:
            tokens.push_back(reader.As(TokenPart::kText));
            break;
        case TokenComment:
            tokens.push_back(reader.As(TokenPart::kComment));
            return tokens;
        default: {
            const int code = MnemonicCode(reader.Token());
            if (code == NoValue) {
                tokens.push_back(reader.As(TokenPart::kName));
                break;
            }
            tokens.push_back(reader.As(TokenPart::kMnemonic));
            if (!IsMemoryReference(code) && !IsInputOutput(code))
                break;
            if (!reader.Next())
                return tokens;
            if (IsMemoryReference(code) && reader.Type() == TokenWord && reader.Token() == "I") {
                tokens.push_back(reader.As(TokenPart::kIndirect));
                if (!reader.Next())
                    return tokens;
            }
            tokens.push_back(reader.As(OperandPart(reader.Type())));
            break;
        }
    }
    // Nothing after the statement is read; a comment there is still a comment.
    while (reader.Next())
        tokens.push_back(
            reader.As(reader.Type() == TokenComment ? TokenPart::kComment : TokenPart::kIgnored));
    return tokens;
}

}  // namespace torvex::source
