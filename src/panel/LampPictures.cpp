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

QPixmap LampPictures::Picture(bool lit, const QSize& size, qreal ratio) {
    for (const Drawn& d : drawn_) {
        if (d.size == size && d.ratio == ratio)
            return lit ? d.lit : d.dark;
    }
    drawn_.push_back({size, ratio, Draw(true, size, ratio), Draw(false, size, ratio)});
    return lit ? drawn_.back().lit : drawn_.back().dark;
}

QImage LampPictures::Disc(bool lit) {
    QImage& disc = discs_.at(lit ? 1 : 0);
    if (disc.isNull()) {
        // Cut from the very picture drawn at ratio 1, so that a copied disc is the same to the
        // pixel as a drawn one.
        disc = Picture(lit, drawing::kLampPictureSize, 1.0)
                   .toImage()
                   .convertToFormat(QImage::Format_RGB32)
                   .copy(drawing::kLampDisc);
    }
    return disc;
}

}  // namespace torvex::panel
