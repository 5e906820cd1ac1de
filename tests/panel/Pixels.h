// Reading a widget's picture in logical pixels, whatever the device pixel ratio.
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cmath>

namespace torvex::test {

struct Picture {
    explicit Picture(QWidget& widget)
        : image(widget.grab().toImage()), ratio(image.devicePixelRatio()) {}

    // The colour at the middle of logical pixel (x, y).
    QColor At(int x, int y) const {
        return image.pixelColor(static_cast<int>(std::floor((x + 0.5) * ratio)),
                                static_cast<int>(std::floor((y + 0.5) * ratio)));
    }
    QColor At(QPoint p) const { return At(p.x(), p.y()); }

    QImage image;
    double ratio;
};

}  // namespace torvex::test
