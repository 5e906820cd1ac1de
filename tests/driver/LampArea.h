// The lamps' part of the panel's picture, to pin its look: the area of the three black panels
// and everything on them, in device pixels, with the captions masked out (their text depends on
// the fonts a machine has). Lamps are set to one of two patterns, each the other's inverse, so
// that every lamp is seen lit in one and dark in the other. And the window's picture as it
// stands on the screen, to hold against a full repaint.
#pragma once

#include <QBackingStore>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <cmath>

#include "processor/Processor.h"

namespace torvex::test {

// The bounds of the three black panels within the face, in logical pixels.
inline const QRect kLampArea(60, 60, 771, 171);

inline void ShowLampPattern(Processor& p, bool inverse) {
    const int flip = inverse ? 0xFF : 0;
    p.PC.SetValue(0x5A ^ flip);
    p.MA.SetValue(0xC3 ^ flip);
    p.MB.SetValue(0x96 ^ flip);
    p.AC.SetValue(0x3C ^ flip);
    for (int code = 0; code < 8; ++code)
        p.OpcodeLED[static_cast<std::size_t>(code)].SetState(((code & 1) != 0) != inverse);
    p.RunLED.SetState(!inverse);
    p.FetchLED.SetState(inverse);
    p.DeferLED.SetState(!inverse);
    p.ExecuteLED.SetState(inverse);
}

// The device pixels that a logical rectangle touches at ratio.
inline QRect DeviceBounds(const QRect& logical, double ratio) {
    const auto lo = [ratio](int v) { return static_cast<int>(std::floor(v * ratio)); };
    const auto hi = [ratio](int v) { return static_cast<int>(std::ceil(v * ratio)); };
    return QRect(QPoint(lo(logical.left()), lo(logical.top())),
                 QPoint(hi(logical.right() + 1) - 1, hi(logical.bottom() + 1) - 1));
}

// The lamp area of a fresh grab() of the face, captions filled with magenta.
inline QImage LampAreaPicture(QWidget& face) {
    QImage image = face.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double ratio = image.devicePixelRatio();
    image.setDevicePixelRatio(1);  // paint and cut in device pixels
    QPainter painter(&image);
    for (const QLabel* label : face.findChildren<QLabel*>()) {
        const QRect box(label->mapTo(&face, QPoint(0, 0)), label->size());
        if (box.intersects(kLampArea))
            painter.fillRect(DeviceBounds(box, ratio), Qt::magenta);
    }
    painter.end();
    return image.copy(DeviceBounds(kLampArea, ratio));
}

// What a window has put on the screen: on the offscreen platform, its backing store, in device
// pixels. A copy of its own, so that later paints leave it as it was.
inline QImage OnScreen(QWidget& window) {
    QPaintDevice* device = window.backingStore()->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image)
        return {};
    QImage image = static_cast<QImage*>(device)->copy();
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_RGB32);
}

// Repaints every widget of the window in full. (A repaint of the window alone leaves out its
// children that paint all of their own pixels.)
inline void RepaintAll(QWidget& window) {
    window.repaint();
    for (QWidget* widget : window.findChildren<QWidget*>())
        widget->repaint();
}

// The number of pixels in which two pictures differ (all of them if their sizes differ).
inline qsizetype DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return qsizetype{a.width()} * a.height() + qsizetype{b.width()} * b.height();
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qsizetype differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column)
            differing += p[column] != q[column] ? 1 : 0;
    }
    return differing;
}

}  // namespace torvex::test
