#include "panel/LampPictures.h"

#include <QPainter>

#include "drawing/Pictures.h"

namespace torvex::panel {

namespace {

QPixmap Draw(bool lit, const QSize& size, qreal ratio) {
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    drawing::PaintLamp(painter, lit);
    return pixmap;
}

}  // namespace

const QPixmap& LampPictures::Picture(bool lit, const QSize& size, qreal ratio) {
    for (const Drawn& d : drawn_) {
        if (d.size == size && d.ratio == ratio)
            return lit ? d.lit : d.dark;
    }
    drawn_.push_back({size, ratio, Draw(true, size, ratio), Draw(false, size, ratio)});
    return lit ? drawn_.back().lit : drawn_.back().dark;
}

}  // namespace torvex::panel
