// A register display: the view of one of the processor's registers as a row of eight lamps on
// black, bit 7 on the left.
#pragma once

#include <QString>
#include <QWidget>
#include <array>

#include "processor/Register.h"

namespace torvex::panel {

class LED;
class LampPictures;

class LEDByte final : public QWidget {
    Q_OBJECT

public:
    // name is the register's name ("PC"); with was7Bits the bit-7 lamp stands 25 twips right.
    LEDByte(const Register& reg, const QString& name, bool was7Bits, LampPictures& pictures,
            QWidget* parent);

    // Only stores the flag: the lamp moves when a display is built with it, never later.
    bool Was7Bits() const { return was7Bits_; }
    void SetWas7Bits(bool was7Bits) { was7Bits_ = was7Bits; }

    LED& LED1(int i) const { return *lamps_.at(static_cast<std::size_t>(i)); }

private:
    bool was7Bits_;
    std::array<LED*, 8> lamps_{};
};

}  // namespace torvex::panel
