#include "panel/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "panel/LED.h"
#include "panel/ToggleSwitch.h"

namespace torvex::panel {

namespace {

class LampAccessible final : public QAccessibleWidget {
public:
    explicit LampAccessible(LED* lamp) : QAccessibleWidget(lamp, QAccessible::Indicator) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<LED*>(widget())->SpokenName()
                                      : QAccessibleWidget::text(t);
    }
};

// A latching switch reads as a check box, a biased one as a button held down or not.
class SwitchAccessible final : public QAccessibleWidget {
public:
    explicit SwitchAccessible(ToggleSwitch* sw)
        : QAccessibleWidget(sw, sw->Biased() ? QAccessible::Button : QAccessible::CheckBox) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? Switch()->SpokenName() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const bool on = Switch()->State() == 1;
        if (Switch()->Biased()) {
            s.pressed = on;
        } else {
            s.checkable = true;
            s.checked = on;
        }
        return s;
    }

private:
    const ToggleSwitch* Switch() const { return static_cast<const ToggleSwitch*>(widget()); }
};

QAccessibleInterface* PanelFactory(const QString&, QObject* object) {
    if (auto* lamp = qobject_cast<LED*>(object))
        return new LampAccessible(lamp);
    if (auto* sw = qobject_cast<ToggleSwitch*>(object))
        return new SwitchAccessible(sw);
    return nullptr;
}

}  // namespace

void InstallPanelAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(PanelFactory);
        return true;
    }();
    (void)installed;
}

void AnnounceNameChange(QWidget* widget) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent name(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
}

}  // namespace torvex::panel
