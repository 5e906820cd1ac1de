// What a screen reader hears of a widget, and of a lamp of the lamp surface.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

#include "panel/LampSurface.h"

namespace torvex::test {

inline QString Spoken(QWidget& widget) {
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&widget);
    return view != nullptr ? view->text(QAccessible::Name) : QString();
}

// A lamp is the surface's accessible child at its index.
inline QString Spoken(panel::LampSurface& surface, const panel::LED& lamp) {
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&surface);
    QAccessibleInterface* child = view != nullptr ? view->child(lamp.Index()) : nullptr;
    return child != nullptr ? child->text(QAccessible::Name) : QString();
}

}  // namespace torvex::test
