// The panel's keys, handed to the console, whose rules they are: a letter works its command
// switch as the mouse does (key down the press, key up the release), so the switch moves on
// screen and raises the same notifications; octal digits shift into the data switches from the
// right; B steps back. Auto-repeat is never a further press.
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>

#include "console/PanelKeys.h"
#include "panel/FrontPanel.h"
#include "windows/MemoryWindow.h"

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

// A menu opened with the mouse and closed with Escape leaves the menu bar holding the keys, as
// if Alt had been tapped: its access keys would open the menus that share their letters with
// the switches (F, D, H) and the next letter would pick an item. No menu is open then, so the
// key is the panel's: the bar lets go of the keys and the panel works its switch.
bool FrontPanel::eventFilter(QObject* watched, QEvent* event) {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (watched != menuBar() || !key)
        return QMainWindow::eventFilter(watched, event);
    auto& pressed = static_cast<QKeyEvent&>(*event);
    const bool down = event->type() == QEvent::KeyPress;
    if (!PanelKey(pressed, down))
        return false;
    if (down && menuBar()->hasFocus()) {
        // Escape is how the bar itself leaves its keyboard mode, giving the focus back.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(menuBar(), &escape);
    }
    return true;
}

void FrontPanel::changeEvent(QEvent* event) {
    // A key let go in another window would leave its switch held down here.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        console_.ReleaseHeldKeys();
    QMainWindow::changeEvent(event);
}

bool FrontPanel::PanelKey(const QKeyEvent& event, bool down) {
    // Qt gives letters and digits as their characters, which are the console's keys too.
    int key = event.key();
    if (key == Qt::Key_Backspace) {
        key = console::kBackspaceKey;
    } else if (key == Qt::Key_Delete) {
        key = console::kDeleteKey;
    }
    // With Ctrl, Alt or Meta a key belongs to the menus and their shortcuts.
    const bool modifier =
        (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    if (!console_.Key(key, down, event.isAutoRepeat(), modifier,
                      (event.modifiers() & Qt::ShiftModifier) != 0))
        return false;
    if (memory_ != nullptr)
        memory_->ShowNote();  // B may have stepped back over a load
    return true;
}

}  // namespace torvex::panel
