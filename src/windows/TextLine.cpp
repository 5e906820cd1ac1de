#include "windows/TextLine.h"

#include <QEvent>
#include <QPainter>

namespace torvex::windows {

namespace {

constexpr int kMargin = 4;

}  // namespace

TextLine::TextLine(const QString& widest, QWidget* parent)
    : QWidget(parent),
      width_(widest.isEmpty() ? 0 : fontMetrics().horizontalAdvance(widest) + 2 * kMargin) {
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
    return {width_ > 0 ? width_ : 8 * kMargin, fontMetrics().height() + 2 * kMargin};
}

QSize TextLine::minimumSizeHint() const {
    return sizeHint();
}

void TextLine::paintEvent(QPaintEvent*) {
    if (text_.isEmpty())
        return;
    QPainter painter(this);
    const QPalette& colours = palette();
    // A line narrower than its text ends in an ellipsis rather than in half a letter.
    const QFontMetrics metrics = fontMetrics();
    const int room = width() - 2 * kMargin;
    const QString shown = metrics.horizontalAdvance(text_) <= room
                              ? text_
                              : metrics.elidedText(text_, Qt::ElideRight, room);
    painter.drawPixmap(QPoint(kMargin, (height() - metrics.height()) / 2),
                       pictures_.Picture(shown, font(), colours.color(foregroundRole()),
                                         colours.color(backgroundRole()), devicePixelRatioF()));
}

void TextLine::changeEvent(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::FontChange || type == QEvent::PaletteChange || type == QEvent::StyleChange)
        pictures_.Clear();
    QWidget::changeEvent(event);
}

}  // namespace torvex::windows
