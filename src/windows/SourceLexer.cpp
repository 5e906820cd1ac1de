/*
 * Colours source text in a QScintilla editor. When the editor asks for a range, styleText widens
 * it to whole lines, has source::LineTokens split each one, and gives every byte a style, with
 * StyleOf mapping token parts to style numbers. Those numbers also index the ink table, from which
 * defaultColor picks the light or dark column by dark_. SetDark switches that flag and pushes the
 * new colours to the lexer's styles.
 */
#include "windows/SourceLexer.h"

#include <Qsci/qsciscintilla.h>

#include <QFontDatabase>
#include <array>
#include <string_view>

#include "source/LineTokens.h"

namespace torvex::windows {

namespace {

// The switch has no default case, so a compiler can warn when a new TokenPart is not handled; a
// value outside the enum falls through to kDefault.
int StyleOf(source::TokenPart part) {
    switch (part) {
        case source::TokenPart::kLabel:
            return SourceLexer::kLabel;
        case source::TokenPart::kMnemonic:
            return SourceLexer::kMnemonic;
        case source::TokenPart::kIndirect:
            return SourceLexer::kIndirect;
        case source::TokenPart::kNumber:
            return SourceLexer::kNumber;
        case source::TokenPart::kName:
            return SourceLexer::kName;
        case source::TokenPart::kText:
            return SourceLexer::kText;
        case source::TokenPart::kComment:
            return SourceLexer::kComment;
        case source::TokenPart::kIgnored:
            return SourceLexer::kIgnored;
    }
    return SourceLexer::kDefault;
}

// Ink for each style: light ground, then dark.
constexpr std::array<std::array<QRgb, 2>, SourceLexer::kStyles> kInk = {{
    {0x202020, 0xdcdcdc},  // default
    {0x7a3e9d, 0xd7a0f0},  // label
    {0x0b5394, 0x8ab4f8},  // mnemonic
    {0x0b5394, 0x8ab4f8},  // I
    {0x8a5a00, 0xf0c674},  // number
    {0x1f6f43, 0x8fd694},  // name
    {0xa31515, 0xf28b82},  // text
    {0x6a737d, 0x9aa0a6},  // comment
    {0x9e9e9e, 0x707070},  // ignored: read by nothing
}};

}  // namespace

SourceLexer::SourceLexer(QObject* parent) : QsciLexerCustom(parent) {}

// The empty string for other numbers is how QScintilla learns that a style does not exist, so a
// new style needs a case here.
QString SourceLexer::description(int style) const {
    switch (style) {
        case kDefault:
            return QStringLiteral("Default");
        case kLabel:
            return QStringLiteral("Label");
        case kMnemonic:
            return QStringLiteral("Mnemonic");
        case kIndirect:
            return QStringLiteral("Indirect");
        case kNumber:
            return QStringLiteral("Number");
        case kName:
            return QStringLiteral("Name");
        case kText:
            return QStringLiteral("Text");
        case kComment:
            return QStringLiteral("Comment");
        case kIgnored:
            return QStringLiteral("Ignored");
        default:
            return {};
    }
}

QColor SourceLexer::defaultColor(int style) const {
    // The ink table has rows for styles 0 to kStyles - 1 only, in the order of the Style enum;
    // other numbers go to the base class. QColor ignores the alpha of a QRgb, so the table's plain
    // RRGGBB values come out opaque.
    if (style < 0 || style >= kStyles)
        return QsciLexerCustom::defaultColor(style);
    return QColor(kInk[static_cast<std::size_t>(style)][dark_ ? 1 : 0]);
}

QColor SourceLexer::defaultPaper(int /*style*/) const {
    return dark_ ? QColor(0x1e1e1e) : QColor(0xffffff);
}

QFont SourceLexer::defaultFont(int style) const {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (style == kMnemonic || style == kLabel)
        font.setBold(true);
    if (style == kComment)
        font.setItalic(true);
    return font;
}

void SourceLexer::SetDark(bool dark) {
    // Set first, since defaultColor and defaultPaper read it in the loop below.
    dark_ = dark;
    for (int style = 0; style < kStyles; ++style) {
        setColor(defaultColor(style), style);
        setPaper(defaultPaper(style), style);
    }
    // The lexer's general colours are separate from those of its styles and need setting too.
    setDefaultPaper(defaultPaper(kDefault));
    setDefaultColor(defaultColor(kDefault));
}

// Styles whole lines: each line's tokens depend on that line alone.
void SourceLexer::styleText(int start, int end) {
    QsciScintilla* editor = this->editor();
    // A lexer not attached to an editor has nothing to style.
    if (editor == nullptr)
        return;
    // Scintilla positions count bytes, not characters, and so must the token starts and lengths
    // used below.
    const auto first = static_cast<int>(
        editor->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<long>(start)));
    const auto last = static_cast<int>(
        editor->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<long>(end)));
    for (int line = first; line <= last; ++line) {
        const auto from = static_cast<int>(editor->SendScintilla(
            QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)));
        const auto to = static_cast<int>(editor->SendScintilla(
            QsciScintillaBase::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line)));
        const QByteArray bytes = editor->bytes(from, to);
        // bytes() ends with a NUL of its own.
        const std::string_view text(bytes.constData(),
                                    static_cast<std::size_t>(std::max(0, to - from)));
        // Styling runs on from here: each setStyling call colours the next bytes and moves past
        // them. Nothing may be skipped, or all later colours on the line would shift.
        startStyling(from);
        std::size_t at = 0;
        for (const source::LineToken& token : source::LineTokens(text)) {
            // Fills the gap before a token: after one covering bytes 0 to 2, a token starting at 5
            // needs 2 default bytes first. Tokens must come in order and not overlap.
            if (token.start > at)
                setStyling(static_cast<int>(token.start - at), kDefault);
            setStyling(static_cast<int>(token.length), StyleOf(token.part));
            at = token.start + token.length;
        }
        // The rest of the line and its end.
        const auto next =
            line + 1 < editor->lines()
                ? static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE,
                                                         static_cast<unsigned long>(line + 1)))
                : to;
        // With from 100, next 111 and tokens ending at 8, the last 3 bytes, line end included, get
        // the default style. The last line has no successor and stops at its own end.
        if (next - from > static_cast<int>(at))
            setStyling(next - from - static_cast<int>(at), kDefault);
    }
}

}  // namespace torvex::windows
