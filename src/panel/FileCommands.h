// File > Open, Save, Save As, Reload and Reset Assembler on the desktop: the dialogs, the files
// on disk and the boxes. What a load does and which names Save and Reload use are the console's
// file session's; this reads the file for it, writes the memory image, and shows what it says.
// The window forwards its menu handlers to one of these.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "assembler/Assembler.h"
#include "console/FileSession.h"
#include "fileio/FileOutput.h"
#include "messages/MessageList.h"
#include "panel/Dialogs.h"
#include "words/Memory.h"

namespace torvex::panel {

class FileCommands {
public:
    // Works session's loads and names. Every load and save tells the session's messages what
    // it found and did. output is the writer's way to the disk; tests pass one that fails
    // part-way.
    FileCommands(console::FileSession& session, Dialogs& dialogs,
                 fileio::FileOutput& output = fileio::SystemFileOutput());
    // The same with a session of its own over memory, assembler and messages.
    FileCommands(Memory& memory, Assembler& assembler, MessageList& messages, Dialogs& dialogs,
                 fileio::FileOutput& output = fileio::SystemFileOutput());
    ~FileCommands();

    void Mem_Read_Click();
    void Mem_Save_Click();
    void Mem_SaveAs_Click();
    // Reset Assembler, then the file Open last read, as it is on disk now, without the dialog;
    // if it cannot be read, the warning and nothing else.
    void Mem_Reload_Click();
    // The location counter back to 000 and the tables emptied; memory and the machine untouched.
    void Mem_ResetAssembler_Click();

    // Open with the name given instead of chosen: the files named at start-up, whose boxes
    // name the file, as the user did not just choose it. "-" is standard input.
    void OpenFile(const QString& name);

    // The name File > Save writes to, as the dialog gave it; empty until Open or Save As.
    QString CurrentFile() const;
    // The file Reload reads: the last one Open read; empty until then.
    QString LastRead() const;

    // Told after a file has been read, before any "File errors" box.
    void SetLoadObserver(std::function<void()> observer);
    // Told after a save, with what it did: "Saved the memory image over call.asm; the source
    // is kept as call.asm~".
    void SetSaveObserver(std::function<void(const std::string& note)> observer);

private:
    // How a load came about: chosen in the dialog, or named otherwise (at start-up, or the
    // file Reload reads again), when its boxes say which file they are about.
    enum class Named { kChosen, kNamed };

    // What the session's load did, shown: its warning, then the "File errors" box.
    void Show(const console::Load& load, const QString& name, Named named);
    void Warn(const QString& name, Named named, const QString& text);
    // Writes the image, keeping a source it replaces as NAME~; shows the reason and returns
    // false when the image could not be written.
    bool WriteImage(const QString& name);

    std::unique_ptr<console::FileSession> own_;
    console::FileSession& session_;
    Dialogs& dialogs_;
    fileio::FileOutput& output_;
    std::function<void()> loadObserver_;
    std::function<void(const std::string&)> saveObserver_;
};

}  // namespace torvex::panel
