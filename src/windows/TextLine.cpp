/*
 * Draws a short text that changes often, in one or two lines, from cached pictures. SetText only
 * stores the text and asks for a repaint; the fitting to the width happens in ShownLines, at each
 * paint. The size hint depends on the font, the widest text and the number of lines but never on
 * the present text, so a new text does not disturb the layout.
 */
#include "windows/TextLine.h"

#include <QEvent>
#include <QPainter>

namespace torvex::windows {

namespace {

constexpr int kMargin = 4;

}  // namespace

// The line count is held to 1 or 2: 0 becomes 1 and 5 becomes 2. A width_ of 0 marks a line whose
// width the layout decides.
TextLine::TextLine(const QString& widest, QWidget* parent, int lines)
    : QWidget(parent),
      width_(widest.isEmpty() ? 0 : fontMetrics().horizontalAdvance(widest) + 2 * kMargin),
      lines_(lines < 2 ? 1 : 2) {
    setSizePolicy(widest.isEmpty() ? QSizePolicy::Ignored : QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TextLine::SetText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    setAccessibleName(text);
    update();
}

QSize TextLine::sizeHint() const {
    return {width_ > 0 ? width_ : 8 * kMargin, lines_ * fontMetrics().height() + 2 * kMargin};
}

QStringList TextLine::ShownLines() const {
    if (text_.isEmpty())
        return {};
    // A line narrower than its text ends in an ellipsis rather than in half a letter.
    const QFontMetrics metrics = fontMetrics();
    const int room = width() - 2 * kMargin;
    if (metrics.horizontalAdvance(text_) <= room)
        return {text_};
    if (lines_ == 2) {
        // Searches backwards from the last blank, so the first line takes as many words as fit.
        // Stopping above 0 avoids an empty first line and keeps blank - 1 from becoming -1, which
        // lastIndexOf would take as the end of the text.
        for (qsizetype blank = text_.lastIndexOf(QLatin1Char(' ')); blank > 0;
             blank = text_.lastIndexOf(QLatin1Char(' '), blank - 1)) {
            const QString first = text_.left(blank);
            if (metrics.horizontalAdvance(first) > room)
                continue;
            const QString rest = text_.mid(blank + 1);
            return {first, metrics.horizontalAdvance(rest) <= room
                               ? rest
                               : metrics.elidedText(rest, Qt::ElideRight, room)};
        }
    }
    // Reached with one line, or when even the first word is wider than the room.
    return {metrics.elidedText(text_, Qt::ElideRight, room)};
}

QSize TextLine::minimumSizeHint() const {
    return sizeHint();
}

void TextLine::paintEvent(QPaintEvent*) {
    if (text_.isEmpty())
        return;
    QPainter painter(this);
    const QPalette& colours = palette();
    const QFontMetrics metrics = fontMetrics();
    const QStringList shown = ShownLines();
    // Centres the block of lines: two lines of 16 in a height of 40 start at 4.
    int top = (height() - static_cast<int>(shown.size()) * metrics.height()) / 2;
    for (const QString& line : shown) {
        painter.drawPixmap(QPoint(kMargin, top),
                           pictures_.Picture(line, font(), colours.color(foregroundRole()),
                                             colours.color(backgroundRole()), devicePixelRatioF()));
        top += metrics.height();
    }
}

void TextLine::changeEvent(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::FontChange || type == QEvent::PaletteChange || type == QEvent::StyleChange)
        pictures_.Clear();
    QWidget::changeEvent(event);
}

}  // namespace torvex::windows
