// The panel's toggle switch: a paddle in position 0 or 1, latching (each click flips it) or
// biased (down only while a mouse button holds it). On its own it is a switch of its own; bound
// to the console it shows and works one of the console's, which performs what the switch does.
// The run clock reads its position through SwitchPosition.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

#include "console/PanelSwitch.h"
#include "layout/PanelLayout.h"
#include "processor/SwitchPosition.h"
#include "words/Watchers.h"

namespace torvex::console {
class Console;
}  // namespace torvex::console

namespace torvex::panel {

using layout::SwitchSettings;

class ToggleSwitch final : public QWidget,
                           public torvex::SwitchPosition,
                           private console::SwitchObserver {
    Q_OBJECT

public:
    explicit ToggleSwitch(QWidget* parent = nullptr);
    ToggleSwitch(const SwitchSettings& settings, QWidget* parent);

    // Takes the settings as a layout would hand them over: values are stored as given and the
    // picture is chosen from them.
    void ReadSettings(const SwitchSettings& settings);

    // From now on the switch is the console's switch index: its position is the console's, a
    // press and a release go to the console, and the console's moves of it are shown here.
    void Bind(console::Console& console, int index);

    // The accessors only store: they redraw nothing and raise nothing.
    bool Biased() const { return switch_->biased; }
    void LetBiased(bool biased) { switch_->biased = biased; }
    std::int16_t State() const override { return switch_->state; }
    void LetState(std::int16_t state);
    int Colour() const { return colourCode_ - 1; }
    void LetColour(int colour) { colourCode_ = colour + 1; }
    int ColourCode() const { return colourCode_; }

    // Position 1 for any n > 0, else 0; redraws, even when the position is unchanged.
    void SetState(int n);
    void Toggle() { SetState(1 - switch_->state); }

    // What a mouse button does on the switch, and the panel's key for it: the press, and the
    // release, which makes a click of a latching switch when the press was on it and the
    // release is too.
    void Press();
    void Release(bool onSwitch);

    // The picture last chosen, 1 to 6: 2 x Colour + State + 1. A colour or position outside
    // the six pictures (possible only through the accessors) chooses the nearest one.
    int Picture() const { return 2 * shownColour_ + shownPosition_ + 1; }

    // What a screen reader says: name plus the word for the position, e.g. "DEP switch" with
    // "released" and "held".
    void SetSpokenNames(const QString& name, const QString& position0, const QString& position1);
    QString SpokenName() const;

signals:
    // Raised by a biased switch after its position and picture have changed.
    void NotifyDown();
    void NotifyUp();
    // Raised by any switch whose position SetState has changed (the accessors raise nothing).
    void PositionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Qt turns the second press of a quick double click into this event; it is a press like
    // any other, so two quick DEPs deposit two words.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void SwitchMoved(int index, const console::SwitchMove& move) override;
    void ShowPicture();
    // A press or release moved the switch: shown, and its notifications raised.
    void Moved(const console::SwitchMove& move);

    console::PanelSwitch own_;
    console::PanelSwitch* switch_ = &own_;
    console::Console* console_ = nullptr;
    int index_ = 0;
    Attachment<console::SwitchObserver> watching_;
    int colourCode_ = 0;  // Colour + 1; 0 until a colour is set
    // The picture last chosen, apart from what the accessors store since.
    int shownColour_ = 0;
    int shownPosition_ = 0;
    QString name_, position0_, position1_;
};

}  // namespace torvex::panel
