// The source window's colours: each line's tokens come from the core (source/LineTokens.h),
// which reads them with the assembler's own scanner, so a colour never tells a different story
// from what the line stores.
#pragma once

#include <Qsci/qscilexercustom.h>

namespace torvex::windows {

class SourceLexer final : public QsciLexerCustom {
    Q_OBJECT

public:
    // The styles, one for each part a token can play (source::TokenPart) after the default.
    enum Style {
        kDefault,
        kLabel,
        kMnemonic,
        kIndirect,
        kNumber,
        kName,
        kText,
        kComment,
        kIgnored,
        kStyles
    };

    explicit SourceLexer(QObject* parent = nullptr);

    const char* language() const override { return "Torvex"; }
    QString description(int style) const override;
    QColor defaultColor(int style) const override;
    QColor defaultPaper(int style) const override;
    QFont defaultFont(int style) const override;
    void styleText(int start, int end) override;

    // Light ink on a dark ground, as the desktop's colours are, or dark on light.
    void SetDark(bool dark);
    bool Dark() const { return dark_; }

private:
    bool dark_ = false;
};

}  // namespace torvex::windows
