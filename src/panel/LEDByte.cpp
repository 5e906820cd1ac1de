/*
 * Builds a black strip of eight LED children, each watching one bit of the register and repainting
 * by itself, so the strip keeps no lamp states.
 */
#include "panel/LEDByte.h"

#include "drawing/Twips.h"
#include "panel/LED.h"

namespace torvex::panel {

using drawing::Px;
using drawing::TwipsRect;

LEDByte::LEDByte(const Register& reg, const QString& name, bool was7Bits, LampPictures& pictures,
                 QWidget* parent)
    : QWidget(parent), was7Bits_(was7Bits) {
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int i = 0; i < 8; ++i) {
        auto* lamp =
            new LED(reg.Bit(i), QStringLiteral("%1 bit %2").arg(name).arg(i), pictures, this);
        // Bit 7 lands at 3360 - 3360 = 0 and bit 0 at 3360, so the highest bit stands leftmost.
        lamp->setGeometry(TwipsRect(3360 - 480 * i, 0, 375, 375));
        lamps_.at(static_cast<std::size_t>(i)) = lamp;
    }
    if (was7Bits_) {
        LED& bit7 = LED1(7);
        bit7.move(bit7.x() + Px(25), bit7.y());
    }
}

}  // namespace torvex::panel
