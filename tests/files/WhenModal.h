// Acting on a modal dialog from the test that opens it: the dialog's exec() runs an event loop
// of its own, so the test asks to look on its next turn, and again until the dialog is up.
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

namespace torvex::test {

// Once a modal T is up, runs act on it; act ends the dialog.
template <typename T>
void WhenModalShows(std::function<void(T&)> act) {
    QTimer::singleShot(0, [act] {
        if (auto* modal = qobject_cast<T*>(QApplication::activeModalWidget()))
            act(*modal);
        else
            WhenModalShows<T>(act);
    });
}

}  // namespace torvex::test
