#include "windows/TextLine.h"

#include <QPainter>

namespace torvex::windows {

namespace {

constexpr int kMargin = 4;
constexpr qsizetype kLaidTexts = 256;  // the notes of a program's states, several times over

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
    auto found = laid_.find(text_);
    if (found == laid_.end()) {
        if (laid_.size() >= kLaidTexts)
            laid_.clear();
        QStaticText laid(text_);
        laid.setTextFormat(Qt::PlainText);
        found = laid_.insert(text_, laid);
    }
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawStaticText(QPointF(kMargin, (height() - found->size().height()) / 2), *found);
}

}  // namespace torvex::windows
