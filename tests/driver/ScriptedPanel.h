// The real panel with scripted dialogs, and files to open in a scratch folder.
#pragma once

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "FakeDialogs.h"
#include "PanelDriver.h"

namespace torvex::test {

// A panel whose dialogs are scripted; the script stays reachable after the panel takes it.
struct ScriptedPanel {
    ScriptedPanel()
        : dialogs(new FakeDialogs), panel(nullptr, std::unique_ptr<FakeDialogs>(dialogs)) {
        Tick(panel);  // the first tick: stopped, as the user first sees it
        // PC where a first load begins, so that a load's messages are its own alone (a load
        // away from PC is warned of: the messages window's tests show it).
        panel.processor().PC.SetValue(0);
    }
    void Choose(QAction* item, const QString& name) {
        dialogs->names << name;
        item->trigger();
    }
    QAction* Item(const char* name) { return panel.findChild<QAction*>(QString::fromLatin1(name)); }
    // File > Open with name chosen in the dialog.
    void Open(const QString& name) { Choose(Item("Mem_Read"), name); }

    FakeDialogs* dialogs;
    FrontPanel panel;
};

inline void WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray ReadFile(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace torvex::test
