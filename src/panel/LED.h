// A lamp on the panel: the view of one of the processor's lamps. It draws and does nothing
// else; clicks pass through it to the panel.
#pragma once

#include <QString>
#include <QWidget>

#include "processor/Lamp.h"

namespace torvex::panel {

class LampPictures;

class LED final : public QWidget, private LampObserver {
    Q_OBJECT

public:
    // label names the lamp for a screen reader, e.g. "PC bit 7" or "FETCH lamp".
    LED(const Lamp& lamp, QString label, LampPictures& pictures, QWidget* parent);

    const Lamp& Watched() const { return lamp_; }
    // "PC bit 7, lit": what a screen reader says of the lamp.
    QString SpokenName() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void LampChanged(const Lamp& lamp) override;

    const Lamp& lamp_;
    QString label_;
    LampPictures& pictures_;
    LampAttachment attachment_;
};

}  // namespace torvex::panel
