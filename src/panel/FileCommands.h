// File > Open, Save, Save As, Reload and Reset Assembler. Open assembles a source file (or a
// memory image) line by line into memory; Save and Save As write the memory image; Reload
// assembles the file Open last read again from 000. The window owns one of these and forwards
// its menu handlers to it.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "assembler/Assembler.h"
#include "fileio/FileOutput.h"
#include "messages/MessageList.h"
#include "panel/Dialogs.h"
#include "words/Memory.h"

namespace torvex::panel {

class FileCommands {
public:
    // Every load and save tells messages what it found and did. output is the writer's way
    // to the disk; tests pass one that fails part-way.
    FileCommands(Memory& memory, Assembler& assembler, MessageList& messages, Dialogs& dialogs,
                 fileio::FileOutput& output = fileio::SystemFileOutput());

    void Mem_Read_Click();
    void Mem_Save_Click();
    void Mem_SaveAs_Click();
    // Reset Assembler, then the file Open last read, as it is on disk now, without the dialog;
    // if it cannot be read, the warning and nothing else.
    void Mem_Reload_Click();
    // The location counter back to 000 and the tables emptied; memory and the machine untouched.
    void Mem_ResetAssembler_Click();

    // Open with the name given instead of chosen: the files named at start-up, whose boxes
    // name the file, as the user did not just choose it.
    void OpenFile(const QString& name);

    // The name File > Save writes to, as the dialog gave it; empty until Open or Save As.
    const QString& CurrentFile() const { return CurrentFile_; }
    // The file Reload reads: the last one Open read; empty until then.
    const QString& LastRead() const { return LastRead_; }

    // Told after a file has been read, before any "File errors" box, with what the load did:
    // "sum.asm: 6 words at 000-005, no complaints, no warnings".
    void SetLoadObserver(std::function<void(const QString& summary)> observer);
    // Told once a file turns out readable, before its first line changes memory, with the
    // file's name as the messages show it and whether it is a Reload.
    void SetBeforeLoad(std::function<void(const std::string& name, bool reload)> hook);
    // Told after a save, with what it did: "Saved the memory image over call.asm; the source
    // is kept as call.asm~".
    void SetSaveObserver(std::function<void(const QString& note)> observer);

private:
    // How a load came about: chosen in the dialog, or named otherwise (at start-up, or the
    // file Reload reads again), when its boxes say which file they are about.
    enum class Named { kChosen, kNamed };

    // Reads name into memory; with reset, resets the assembler first, but only once the file
    // turns out to be readable.
    // Open's steps after the name is chosen, the load errors already cleared.
    void Load(const QString& name, Named named);
    void Assemble(const QString& name, bool reset, Named named);
    void Warn(const QString& name, Named named, const QString& text);
    // Writes the image, keeping a source it replaces as NAME~; shows the reason and returns
    // false when the image could not be written.
    bool WriteImage(const QString& name);

    Memory& memory_;
    Assembler& assembler_;
    MessageList& messages_;
    Dialogs& dialogs_;
    fileio::FileOutput& output_;
    QString CurrentFile_;
    QString LastRead_;
    std::function<void(const QString&)> loadObserver_;
    std::function<void(const std::string&, bool)> beforeLoad_;
    std::function<void(const QString&)> saveObserver_;
};

}  // namespace torvex::panel
