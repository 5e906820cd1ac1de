// File > Open, Save and Save As. Open assembles a source file (or a memory image) line by
// line into memory; Save and Save As write the memory image. The window owns one of these and
// forwards its menu handlers to it.
#pragma once

#include <QString>

#include "assembler/Assembler.h"
#include "fileio/FileOutput.h"
#include "memfile/SaveMemoryImage.h"
#include "panel/Dialogs.h"
#include "words/Memory.h"

namespace torvex::panel {

class FileCommands {
public:
    // output is the writer's way to the disk; tests pass one that fails part-way.
    FileCommands(Memory& memory, Assembler& assembler, Dialogs& dialogs,
                 fileio::FileOutput& output = fileio::SystemFileOutput());

    void Mem_Read_Click();
    void Mem_Save_Click();
    void Mem_SaveAs_Click();

    // The name File > Save writes to, as the dialog gave it; empty until Open or Save As.
    const QString& CurrentFile() const { return CurrentFile_; }

private:
    // Shows the reason and returns false when the image could not be written.
    bool WriteImage(const QString& name, memfile::Backup backup);

    Memory& memory_;
    Assembler& assembler_;
    Dialogs& dialogs_;
    fileio::FileOutput& output_;
    QString CurrentFile_;
};

}  // namespace torvex::panel
