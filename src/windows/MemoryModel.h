// The memory as a table for Qt's views: one row per address, with the word, the labels defined
// there and the word read as an instruction; the rows at PC, MA and the location counter are
// marked beside their address, and the PC and MA rows have backgrounds of their own; a breakpoint
// shows as a red disc before its address. The model watches the memory, the two registers, the
// state and RUN lamps, the breakpoints and the assembler, and collects what they
// tell it until Flush hands it to the views in one go: a running machine changes these hundreds of
// times a second, a screen shows sixty frames.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "assembler/Assembler.h"
#include "console/MemoryCells.h"
#include "processor/Processor.h"

namespace torvex::windows {

class MemoryModel final : public QAbstractTableModel,
                          private MemoryObserver,
                          private LampObserver,
                          private BreakpointObserver,
                          private AssemblerObserver {
    Q_OBJECT

public:
    enum Column { kAddress, kWord, kLabels, kDisassembly, kColumnCount };

    // Edits store into processor's memory; nothing else is ever changed from here.
    MemoryModel(Processor& processor, const Assembler& assembler, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A word cell takes a value 0 to 255, or text that ReadTypedWord accepts; anything else
    // is refused and stores nothing.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Tells the views of everything that has changed since the last flush.
    void Flush();
    bool ChangesWaiting() const { return waiting_; }

    // The marks of the row at address, as its address cell shows them after the address:
    // "PC", "MA", "LC" (the location counter), in this order, or empty.
    QString Markers(int address) const;

signals:
    // The first change after a flush; later ones wait with it until the next flush.
    void Changed();

private:
    void WordChanged(int address) override;
    void LampChanged(const Lamp& lamp) override;
    void AssemblerChanged() override;
    void BreakpointsChanged() override;
    void Wake();
    void RebuildLabels();
    void MoveMarker(int& shown, int now);
    console::MemoryRow Row(int address) const;
    int Pc() const { return processor_.PC.GetValue(); }
    int Ma() const { return processor_.MA.GetValue(); }

    Processor& processor_;
    const Assembler& assembler_;
    std::vector<Attachment<LampObserver>> lamps_;
    MemoryAttachment memoryWatch_;
    Attachment<AssemblerObserver> assemblerWatch_;
    Attachment<BreakpointObserver> breakpointsWatch_;

    bool waiting_ = false;
    std::bitset<kMemorySize> changedWords_;
    bool labelsChanged_ = false;
    console::MemoryLabels labels_;
    // The breakpoints and the markers as the views last showed them.
    std::bitset<kMemorySize> shownBreakpoints_;
    int shownOneShot_ = -1;
    int shownPc_, shownMa_, shownLc_;
};

}  // namespace torvex::windows
