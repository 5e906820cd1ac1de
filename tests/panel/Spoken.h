// What a screen reader hears of a widget.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

namespace torvex::test {

inline QString Spoken(QWidget& widget) {
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&widget);
    return view != nullptr ? view->text(QAccessible::Name) : QString();
}

}  // namespace torvex::test
