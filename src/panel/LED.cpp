#include "panel/LED.h"

#include <QPainter>
#include <utility>

#include "panel/Pictures.h"

namespace torvex::panel {

LED::LED(const torvex::LED& lamp, QString label, QWidget* parent)
    : QWidget(parent), lamp_(lamp), label_(std::move(label)) {
    // The lamp paints all of its box (black around the picture), so nothing behind it is
    // repainted when it changes.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Describe();
    lamp_.Attach(this);
}

LED::~LED() {
    lamp_.Detach(this);
}

void LED::LampChanged(const torvex::LED&) {
    Describe();
    update();
}

void LED::Describe() {
    setAccessibleName(label_ +
                      (lamp_.State() == 1 ? QStringLiteral(", lit") : QStringLiteral(", dark")));
}

void LED::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    PaintLamp(painter, lamp_.State() == 1);
}

}  // namespace torvex::panel
