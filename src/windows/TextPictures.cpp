/*
 * Keeps drawn texts in a hash keyed by text, colours and pixel ratio. A full cache is emptied as a
 * whole, with no record of which pictures were used last.
 */
#include "windows/TextPictures.h"

#include <QFontMetrics>
#include <QPainter>

namespace torvex::windows {

qint64 TextPictures::BytesHeld() const {
    qint64 bytes = 0;
    for (const QPixmap& picture : pictures_)
        bytes += qint64{picture.width()} * picture.height() * picture.depth() / 8;
    return bytes;
}

QPixmap TextPictures::Picture(const QString& text, const QFont& font, QColor ink, QColor paper,
                              qreal ratio) {
    // The font is not part of the key, so pictures in another font must go before the lookup or
    // they would be found as matches.
    if (font != font_) {
        pictures_.clear();
        font_ = font;
    }
    const Key key{text, ink.rgba(), paper.rgba(), ratio};
    auto found = pictures_.find(key);
    if (found != pictures_.end())
        return *found;
    if (pictures_.size() >= capacity_)
        pictures_.clear();
    const QFontMetrics metrics(font);
    // The size is in device pixels: 81 by 16 at ratio 1.5 becomes 122 by 24.
    QPixmap picture(QSize(metrics.horizontalAdvance(text) + 1, metrics.height()) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(paper);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QPoint(0, metrics.ascent()), text);
    painter.end();
    return *pictures_.insert(key, picture);
}

}  // namespace torvex::windows
