// A lamp on the panel: the view of one of the processor's lamps. It draws and does nothing
// else; clicks pass through it to the panel.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include "processor/LED.h"

namespace torvex::panel {

class LED final : public QWidget, private torvex::LampView {
    Q_OBJECT

public:
    // label names the lamp for a screen reader, e.g. "PC bit 7" or "FETCH lamp".
    LED(const torvex::LED& lamp, QString label, QWidget* parent);
    ~LED() override;
    LED(const LED&) = delete;
    LED& operator=(const LED&) = delete;

    const torvex::LED& Lamp() const { return lamp_; }
    // "PC bit 7, lit": what a screen reader says of the lamp.
    QString SpokenName() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void LampChanged(const torvex::LED& lamp) override;
    QPixmap Picture(bool lit) const;

    const torvex::LED& lamp_;
    QString label_;
};

}  // namespace torvex::panel
