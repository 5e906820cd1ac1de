// The panel's keys. A letter works its command switch as the mouse does: key down is the press,
// key up the release, so the switch moves on screen and raises the same notifications. Octal
// digits shift into the data switches from the right, as a number is typed. Auto-repeat is
// never a further press.
#include <QEvent>
#include <QKeyEvent>

#include "console/PanelKeys.h"
#include "panel/FrontPanel.h"
#include "panel/ToggleSwitch.h"

namespace torvex::panel {

void FrontPanel::keyPressEvent(QKeyEvent* event) {
    if (PanelKey(*event, true)) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void FrontPanel::keyReleaseEvent(QKeyEvent* event) {
    if (PanelKey(*event, false)) {
        event->accept();
        return;
    }
    QMainWindow::keyReleaseEvent(event);
}

void FrontPanel::changeEvent(QEvent* event) {
    // A key let go in another window would leave its switch held down here.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        ReleaseHeldKeys();
    QMainWindow::changeEvent(event);
}

bool FrontPanel::PanelKey(const QKeyEvent& event, bool down) {
    // With Ctrl, Alt or Meta a key belongs to the menus and their shortcuts.
    if ((event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0)
        return false;
    int key = event.key();
    if (key == Qt::Key_Backspace) {
        key = console::kBackspaceKey;
    } else if (key == Qt::Key_Delete) {
        key = console::kDeleteKey;
    }
    // Held, B goes on stepping back.
    if (console::IsStepBackKey(key)) {
        if (down)
            StepBack((event.modifiers() & Qt::ShiftModifier) != 0);
        return true;
    }
    if (const std::optional<std::size_t> command = console::CommandForKey(key)) {
        const std::size_t k = *command;
        if (event.isAutoRepeat())
            return true;
        if (down && !keyHeld_[k]) {
            keyHeld_[k] = true;
            commands_[k]->Press();
        } else if (!down && keyHeld_[k]) {
            keyHeld_[k] = false;
            commands_[k]->Release(true);
        }
        return true;
    }
    const std::optional<int> typed = console::DataSwitchesAfterKey(ReadSwitchRegister(), key);
    if (!typed)
        return false;
    if (down && !event.isAutoRepeat())
        TypeIntoDataSwitches(*typed);
    return true;
}

// Clicks each data switch that differs from its bit of value, as the mouse would.
void FrontPanel::TypeIntoDataSwitches(int value) {
    for (int i = 0; i < 8; ++i) {
        ToggleSwitch& sw = Switch1(i);
        if (sw.State() != ((value >> i) & 1)) {
            sw.Press();
            sw.Release(true);
        }
    }
}

void FrontPanel::ReleaseHeldKeys() {
    for (std::size_t k = 0; k < keyHeld_.size(); ++k) {
        if (keyHeld_[k]) {
            keyHeld_[k] = false;
            commands_[k]->Release(true);
        }
    }
}

}  // namespace torvex::panel
