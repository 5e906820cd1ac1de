/*
 * Presents the panel to screen readers through Qt's accessibility interfaces. A factory gives each
 * lamp surface and switch its own interface when Qt asks for one; the lamps, which are not
 * widgets, appear as extra children of their surface. Names and states are read from the widgets
 * at each query, so nothing is copied that could go stale. The announce functions tell a listening
 * client when a name has changed.
 */
#include "panel/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <array>

#include "panel/LampSurface.h"
#include "panel/ToggleSwitch.h"

namespace torvex::panel {

namespace {

// One lamp of a surface: an indicator named with its state, "PC bit 7, lit".
class LampAccessible final : public QAccessibleInterface {
public:
    LampAccessible(LampSurface* surface, int index) : surface_(surface), index_(index) {}

    // A client may still hold the lamp after its surface is destroyed; the QPointer is null by
    // then, and the queries below test for it.
    bool isValid() const override { return surface_ != nullptr; }
    // Not an object of its own: the surface's interface stands for the surface.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return surface_ != nullptr ? surface_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(surface_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && surface_ != nullptr ? surface_->LampAt(index_).SpokenName()
                                                             : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (surface_ == nullptr)
            return {};
        const QRect box = surface_->LampAt(index_).Box();
        // A lamp's box is in the surface's coordinates, but accessibility clients expect screen
        // coordinates.
        return QRect(surface_->mapToGlobal(box.topLeft()), box.size());
    }
    QAccessible::Role role() const override { return QAccessible::Indicator; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = surface_ == nullptr || !surface_->isVisible();
        return s;
    }

private:
    QPointer<LampSurface> surface_;
    int index_;
};

// The surface: its lamps first, then its captions.
class LampSurfaceAccessible final : public QAccessibleWidget {
public:
    explicit LampSurfaceAccessible(LampSurface* surface)
        : QAccessibleWidget(surface, QAccessible::Grouping) {}
    // The lamps are registered without a QObject, so no object's destruction would remove them
    // from Qt's cache; it has to be done here. An id of 0 means that lamp was never asked for.
    ~LampSurfaceAccessible() override {
        for (QAccessible::Id id : lamps_) {
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override {
        return LampSurface::kLamps + QAccessibleWidget::childCount();
    }
    QAccessibleInterface* child(int index) const override {
        if (index < 0)
            return nullptr;
        // Indexes below kLamps are lamps and the rest are child widgets, shifted down: kLamps
        // itself is widget 0. indexOfChild applies the same shift the other way.
        return index < LampSurface::kLamps ? Lamp(index)
                                           : QAccessibleWidget::child(index - LampSurface::kLamps);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < LampSurface::kLamps; ++i) {
            // Lamps not yet made are skipped, not created: an interface that does not exist cannot
            // be the one sought.
            const QAccessible::Id id = lamps_.at(static_cast<std::size_t>(i));
            if (id != 0 && QAccessible::accessibleInterface(id) == child)
                return i;
        }
        // The -1 for a stranger must be passed on as it is, or adding kLamps would turn it into
        // the last lamp's index.
        const int widget = QAccessibleWidget::indexOfChild(child);
        return widget < 0 ? -1 : LampSurface::kLamps + widget;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = Surface()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < LampSurface::kLamps; ++i) {
            if (Surface()->LampAt(i).Box().contains(at))
                return Lamp(i);
        }
        // Qt's own lookup takes the screen position, not the mapped one.
        return QAccessibleWidget::childAt(x, y);
    }

private:
    // Made when first asked for, and kept: a screen reader knows a lamp by its interface.
    QAccessibleInterface* Lamp(int index) const {
        // Held by reference, so the id registered below is stored in the array. Qt's cache owns
        // the interface from then on, and the array keeps only its id.
        QAccessible::Id& id = lamps_.at(static_cast<std::size_t>(index));
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new LampAccessible(Surface(), index));
        return QAccessible::accessibleInterface(id);
    }
    LampSurface* Surface() const { return static_cast<LampSurface*>(widget()); }

    mutable std::array<QAccessible::Id, LampSurface::kLamps> lamps_{};
};

// A latching switch reads as a check box, a biased one as a button held down or not.
class SwitchAccessible final : public QAccessibleWidget {
public:
    // The role is fixed here, while state() asks Biased() each time, so the two agree only as long
    // as a switch keeps its kind.
    explicit SwitchAccessible(ToggleSwitch* sw)
        : QAccessibleWidget(sw, sw->Biased() ? QAccessible::Button : QAccessible::CheckBox) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? Switch()->SpokenName() : QAccessibleWidget::text(t);
    }
    // Only the flags that fit the role are set: pressed for a button, checkable and checked for a
    // check box. Position 1 counts as on.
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
    if (auto* surface = qobject_cast<LampSurface*>(object))
        return new LampSurfaceAccessible(surface);
    if (auto* sw = qobject_cast<ToggleSwitch*>(object))
        return new SwitchAccessible(sw);
    // Null lets Qt go on to its other factories, so ordinary widgets keep their standard
    // interfaces.
    return nullptr;
}

}  // namespace

void InstallPanelAccessibility() {
    // The static's initializer runs once, so repeated calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(PanelFactory);
        return true;
    }();
    (void)installed;
}

void AnnounceNameChange(QWidget* widget) {
    // With no client listening there is nobody to tell, and no interface is built for nothing.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent name(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
}

void AnnounceLampChange(LampSurface& surface, int index) {
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&surface);
    // Asking the surface for the child makes the lamp's interface if need be, and gives the same
    // one a client already knows. The index must be below kLamps, since higher ones name child
    // widgets.
    QAccessibleInterface* lamp = view != nullptr ? view->child(index) : nullptr;
    if (lamp == nullptr)
        return;
    // The event is made from the interface, because a lamp has no object to give. Its state is
    // part of its spoken name, so a lamp that changes is announced as a new name.
    QAccessibleEvent name(lamp, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
}

}  // namespace torvex::panel
