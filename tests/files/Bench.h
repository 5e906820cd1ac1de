// One window's worth of what the file commands work on: memory, assembler, the messages,
// scripted dialogs, a writer that can be told to fail, and a scratch folder.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "FailingOutput.h"
#include "FakeDialogs.h"
#include "assembler/Assembler.h"
#include "panel/FileCommands.h"

namespace torvex::test {

// Filled with this before each command, so that a word the command should not touch shows.
constexpr Word kUntouched = 0252;

struct Bench {
    Bench() { memory.Fill(kUntouched); }

    QString Path(const QString& name) const { return dir.filePath(name); }
    void Write(const QString& name, const QByteArray& bytes) const {
        QFile file(Path(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    QByteArray Read(const QString& name) const {
        QFile file(Path(name));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    void Open(const QString& name) {
        dialogs.names << Path(name);
        files.Mem_Read_Click();
    }

    QTemporaryDir dir;
    Memory memory{};
    Assembler assembler{memory};
    MessageList messages;
    FakeDialogs dialogs;
    FailingOutput output;
    panel::FileCommands files{memory, assembler, messages, dialogs, output};
};

}  // namespace torvex::test
