#include "panel/LED.h"

#include <QPainter>
#include <utility>

#include "panel/Accessibility.h"
#include "panel/Pictures.h"

namespace torvex::panel {

LED::LED(const torvex::LED& lamp, QString label, QWidget* parent)
    : QWidget(parent), lamp_(lamp), label_(std::move(label)) {
    // The lamp paints all of its box (black around the picture), so nothing behind it is
    // repainted when it changes.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    InstallPanelAccessibility();
    lamp_.Attach(this);
}

LED::~LED() {
    lamp_.Detach(this);
}

// Every lamp that changes in one tick is painted in one pass and flushed once: under callgrind
// a FAST run costs a quarter fewer instructions than with a repaint per lamp.
void LED::LampChanged(const torvex::LED&) {
    update();
    AnnounceNameChange(this);
}

QString LED::SpokenName() const {
    return label_ + (lamp_.State() == 1 ? QStringLiteral(", lit") : QStringLiteral(", dark"));
}

// The two pictures are drawn once at the screen's pixel ratio and then only copied: at FAST a
// lamp may change 200 times a second.
QPixmap LED::Picture(bool lit) const {
    struct Cached {
        QPixmap pixmap;
        QSize size;
        qreal ratio = 0;
    };
    static Cached cache[2];
    Cached& entry = cache[lit ? 1 : 0];
    const qreal ratio = devicePixelRatioF();
    if (entry.size != size() || entry.ratio != ratio) {
        entry.pixmap = QPixmap(size() * ratio);
        entry.pixmap.setDevicePixelRatio(ratio);
        entry.pixmap.fill(Qt::black);
        QPainter painter(&entry.pixmap);
        PaintLamp(painter, lit);
        entry.size = size();
        entry.ratio = ratio;
    }
    return entry.pixmap;
}

void LED::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, Picture(lamp_.State() == 1));
}

}  // namespace torvex::panel
