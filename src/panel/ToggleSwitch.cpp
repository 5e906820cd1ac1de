/*
 * A switch widget that draws its paddle and turns mouse presses and releases into position
 * changes. Press and Release ask grip_ what the gesture means, SetState moves the paddle, and
 * ShowPicture derives the shown colour and position that paintEvent reads. Painting never looks at
 * state_ or colourCode_, so a value stored by an accessor shows only after the next ShowPicture.
 */
#include "panel/ToggleSwitch.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "console/SwitchNames.h"
#include "drawing/Pictures.h"
#include "drawing/Twips.h"
#include "panel/Accessibility.h"

namespace torvex::panel {

using drawing::kPanelGrey;
using drawing::PaintSwitch;

ToggleSwitch::ToggleSwitch(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background, so paintEvent must fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallPanelAccessibility();
    SetState(0);
}

ToggleSwitch::ToggleSwitch(const SwitchSettings& settings, QWidget* parent) : ToggleSwitch(parent) {
    ReadSettings(settings);
}

void ToggleSwitch::ReadSettings(const SwitchSettings& settings) {
    biased_ = settings.biased;
    colourCode_ = settings.colour + 1;
    // Stored without PositionChanged, even when the position differs from the one before.
    state_ = settings.state;
    ShowPicture();
}

void ToggleSwitch::LetState(std::int16_t state) {
    state_ = state;
    AnnounceNameChange(this);  // heard, not seen: the picture stays as it was
}

void ToggleSwitch::SetState(int n) {
    // Code 0 means no colour yet; the constructor's SetState(0) thus starts the switch on code 1,
    // which is colour 0.
    if (colourCode_ == 0)
        colourCode_ = 1;
    const std::int16_t before = state_;
    state_ = n > 0 ? 1 : 0;
    ShowPicture();
    if (state_ != before)
        emit PositionChanged();
}

void ToggleSwitch::ShowPicture() {
    // Colour 5, stored as code 6, is clamped to 2, and a state of -1 to position 0.
    shownColour_ = std::clamp(colourCode_ - 1, 0, 2);
    shownPosition_ = std::clamp<int>(state_, 0, 1);
    AnnounceNameChange(this);
    update();
}

void ToggleSwitch::SetSpokenNames(const QString& name, const QString& position0,
                                  const QString& position1) {
    name_ = name;
    position0_ = position0;
    position1_ = position1;
    AnnounceNameChange(this);
}

QString ToggleSwitch::SpokenName() const {
    return QString::fromStdString(console::SpokenSwitch(
        name_.toStdString(), position0_.toStdString(), position1_.toStdString(), state_));
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kPanelGrey);
    PaintSwitch(painter, shownColour_, shownPosition_);
}

void ToggleSwitch::Press() {
    if (grip_.Press(biased_) == console::SwitchAction::kDown) {
        SetState(1);
        emit NotifyDown();
    }
}

void ToggleSwitch::Release(bool onSwitch) {
    switch (grip_.Release(biased_, onSwitch)) {
        case console::SwitchAction::kUp:
            // Moved first, so a receiver of NotifyUp already reads position 0.
            SetState(0);
            emit NotifyUp();
            break;
        case console::SwitchAction::kFlip:
            Toggle();
            break;
        case console::SwitchAction::kDown:
        case console::SwitchAction::kNone:
            break;
    }
}

void ToggleSwitch::mousePressEvent(QMouseEvent* event) {
    event->accept();
    Press();
}

void ToggleSwitch::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void ToggleSwitch::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // Qt sends the release to the widget that took the press, wherever the pointer is now, so the
    // point can lie outside the switch.
    Release(rect().contains(event->position().toPoint()));
}

}  // namespace torvex::panel
