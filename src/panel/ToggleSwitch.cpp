/*
 * Shows a two-position switch and turns mouse presses into moves of it. All reads and writes of
 * the position go through switch_, which points to the widget's own switch until Bind points it at
 * the console's. Either way a move ends in Moved, which redraws first and then emits the signals.
 * The colour stays with the widget, and the picture drawn is a clamped copy that ShowPicture
 * takes.
 */
#include "panel/ToggleSwitch.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "console/Console.h"
#include "console/SwitchNames.h"
#include "drawing/Pictures.h"
#include "drawing/Twips.h"
#include "panel/Accessibility.h"

namespace torvex::panel {

using drawing::kPanelGrey;
using drawing::PaintSwitch;

ToggleSwitch::ToggleSwitch(QWidget* parent) : QWidget(parent) {
    // Qt erases nothing behind an opaque widget, so paintEvent has to fill the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallPanelAccessibility();
    SetState(0);
}

ToggleSwitch::ToggleSwitch(const SwitchSettings& settings, QWidget* parent) : ToggleSwitch(parent) {
    ReadSettings(settings);
}

void ToggleSwitch::ReadSettings(const SwitchSettings& settings) {
    switch_->biased = settings.biased;
    colourCode_ = settings.colour + 1;
    switch_->state = settings.state;
    ShowPicture();
}

// The console is kept by pointer, so it must outlive the use of this widget. The position held
// before is not carried over: the picture is chosen anew from the console's switch.
void ToggleSwitch::Bind(console::Console& console, int index) {
    console_ = &console;
    index_ = index;
    switch_ = &console.Switch(index);
    watching_ = console.WatchSwitches(*this);
    ShowPicture();
}

void ToggleSwitch::SwitchMoved(int index, const console::SwitchMove& move) {
    // The console reports moves of its other switches here as well.
    if (index == index_)
        Moved(move);
}

void ToggleSwitch::LetState(std::int16_t state) {
    switch_->state = state;
    AnnounceNameChange(this);  // heard, not seen: the picture stays as it was
}

void ToggleSwitch::SetState(int n) {
    if (colourCode_ == 0)
        colourCode_ = 1;
    // Compared as stored, not as shown: a state of 2 set through LetState becomes 1 here and
    // counts as a change.
    const std::int16_t before = switch_->state;
    switch_->state = n > 0 ? 1 : 0;
    ShowPicture();
    if (switch_->state != before)
        emit PositionChanged();
}

void ToggleSwitch::ShowPicture() {
    // Colour 5 is stored as code 6 and shown as colour 2; with state 1 that is picture 2 x 2 + 1 +
    // 1 = 6.
    shownColour_ = std::clamp(colourCode_ - 1, 0, 2);
    shownPosition_ = std::clamp<int>(switch_->state, 0, 1);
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
        name_.toStdString(), position0_.toStdString(), position1_.toStdString(), switch_->state));
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kPanelGrey);
    PaintSwitch(painter, shownColour_, shownPosition_);
}

// A bound switch hears of its move from the console, before the console acts on it.
void ToggleSwitch::Press() {
    // Moved is not called for a bound switch, since SwitchMoved brings the move back; calling it
    // here too would emit the signals twice.
    if (console_ != nullptr)
        console_->Press(index_);
    else
        Moved(own_.Press());
}

void ToggleSwitch::Release(bool onSwitch) {
    if (console_ != nullptr)
        console_->Release(index_, onSwitch);
    else
        Moved(own_.Release(onSwitch));
}

void ToggleSwitch::Moved(const console::SwitchMove& move) {
    if (move.action == console::SwitchAction::kNone)
        return;
    if (colourCode_ == 0)
        colourCode_ = 1;
    ShowPicture();
    // Emitted after the redraw and before NotifyDown or NotifyUp, so listeners already find the
    // new position.
    if (move.moved)
        emit PositionChanged();
    if (move.action == console::SwitchAction::kDown) {
        emit NotifyDown();
    } else if (move.action == console::SwitchAction::kUp) {
        emit NotifyUp();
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
    // Qt sends the release to the widget that took the press even when the pointer has left it,
    // hence the test of the position.
    Release(rect().contains(event->position().toPoint()));
}

}  // namespace torvex::panel
