/*
 * Serves the processor's memory and the assembler's symbols to Qt as a flat table, and gathers
 * many small changes into few view updates. The observer callbacks only note a change and go
 * through Wake, which emits Changed once; the listener must call Flush later, and the views hear
 * nothing until then. Flush compares live state with the copies last shown and reports the cells
 * that differ. Cells are built on request from those copies and the labels, but the word itself is
 * read straight from memory.
 */
#include "windows/MemoryModel.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <cstddef>
#include <string>
#include <utility>

#include "words/OctalText.h"

namespace torvex::windows {

namespace {

// A breakpoint's mark: a red disc, or a red ring for Run to Here's.
QPixmap DrawMark(bool lasting) {
    QPixmap mark(12, 12);
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor red(200, 0, 0);
    if (lasting) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(red);
        painter.drawEllipse(QRectF(0.5, 0.5, 11, 11));
    } else {
        painter.setPen(QPen(red, 2));
        // The 2-pixel pen reaches 1 pixel to each side of its path, so the ring runs from 0.5 to
        // 11.5, the same outer edge as the disc.
        painter.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    }
    return mark;
}

// A QPixmap needs the application object, so both marks are drawn at the first call rather than at
// start-up like the colours below; later calls share them.
QPixmap BreakpointMark(bool lasting) {
    static const QPixmap disc = DrawMark(true);
    static const QPixmap ring = DrawMark(false);
    return lasting ? disc : ring;
}

// The PC row in the colour of a lit lamp, the MA row in a cool one, so the two never look alike.
const QColor kPcRow(255, 222, 140);
const QColor kMaRow(190, 215, 255);

}  // namespace

MemoryModel::MemoryModel(Processor& processor, const Assembler& assembler, QObject* parent)
    : QAbstractTableModel(parent),
      processor_(processor),
      assembler_(assembler),
      memoryWatch_(processor.memory.Watch(*this)),
      assemblerWatch_(assembler.Watch(*this)),
      shownPc_(processor.PC.GetValue()),
      shownMa_(processor.MA.GetValue()),
      shownLc_(assembler.LocationCounter()) {
    for (const Register* r : {&processor.PC, &processor.MA}) {
        for (int bit = 0; bit < 8; ++bit)
            lamps_.push_back(r->Bit(bit).Watch(*this));
    }
    // The state lamps: every major state performed changes them, and the window explains it.
    for (const Lamp* lamp : {&processor.FetchLED, &processor.DeferLED, &processor.ExecuteLED})
        lamps_.push_back(lamp->Watch(*this));
    // A run that stops at a breakpoint changes only the RUN lamp, and the note says so.
    lamps_.push_back(processor.RunLED.Watch(*this));
    breakpointsWatch_ = processor.breakpoints.Watch(*this);
    for (const int address : processor.breakpoints.Addresses())
        shownBreakpoints_.set(static_cast<std::size_t>(address));
    shownOneShot_ = processor.breakpoints.OneShot();
    RebuildLabels();
}

int MemoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kMemorySize;
}

int MemoryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant MemoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int address = index.row();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: {
            const console::MemoryRow row = Row(address);
            switch (index.column()) {
                case kAddress:
                    return QString::fromStdString(role == Qt::EditRole ? row.address
                                                                       : row.addressCell);
                case kWord:
                    return QString::fromStdString(row.word);
                case kLabels:
                    return QString::fromStdString(row.labels);
                default:
                    return QString::fromStdString(row.instruction);
            }
        }
        case Qt::ToolTipRole:
            return QString::fromStdString(Row(address).toolTip);
        case Qt::DecorationRole:
            if (index.column() != kAddress)
                return {};
            switch (Row(address).breakpoint) {
                case 1:
                    return BreakpointMark(true);
                case 2:
                    return BreakpointMark(false);
                default:
                    return {};
            }
        case Qt::BackgroundRole:
            // PC is tested before MA, so a row at both takes the PC colour.
            if (address == shownPc_)
                return kPcRow;
            if (address == shownMa_)
                return kMaRow;
            return {};
        case Qt::FontRole:
            if (address == shownPc_) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        default:
            return {};
    }
}

QVariant MemoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section < 0 || section >= kColumnCount)
        return {};
    return QString::fromLatin1(console::kMemoryTitles.at(static_cast<std::size_t>(section)));
}

Qt::ItemFlags MemoryModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == kWord)
        f |= Qt::ItemIsEditable;
    return f;
}

bool MemoryModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != kWord || role != Qt::EditRole)
        return false;
    int word = -1;
    // Text is read as octal and must be told apart first, since toInt would take it as decimal:
    // the text 17 stores 15, the number 17 stores 17.
    if (value.typeId() == QMetaType::QString) {
        word = ReadTypedWord(value.toString().toStdString()).value;
    } else {
        bool ok = false;
        const int number = value.toInt(&ok);
        word = ok ? number : -1;
    }
    // Both paths use a negative word for a refusal, so this one test covers bad text and numbers
    // outside 0 to 255.
    if (word < 0 || word > 0377)
        return false;
    // Only the word: no register changes and a run goes on with the new word.
    processor_.EditWord(index.row(), word);
    return true;
}

// The address must be below kMemorySize, or set throws. Several writes to one address between
// flushes leave one bit and so one report.
void MemoryModel::WordChanged(int address) {
    changedWords_.set(static_cast<std::size_t>(address));
    Wake();
}

// Which lamp it was does not matter: Flush reads the registers and compares them itself.
void MemoryModel::LampChanged(const Lamp&) {
    Wake();
}

void MemoryModel::BreakpointsChanged() {
    Wake();
}

void MemoryModel::AssemblerChanged() {
    labelsChanged_ = true;
    Wake();
}

// waiting_ is set before the signal goes out, so a listener that calls Flush at once leaves it
// cleared, and the next change is announced again.
void MemoryModel::Wake() {
    if (waiting_)
        return;
    waiting_ = true;
    emit Changed();
}

// Clearing waiting_ first lets a change that arrives while the views are being told ask for
// another flush.
void MemoryModel::Flush() {
    waiting_ = false;
    if (labelsChanged_) {
        labelsChanged_ = false;
        RebuildLabels();
    }
    // A new word also changes its reading as an instruction, so the range runs from the word to
    // the last column.
    for (int address = 0; address < kMemorySize; ++address) {
        if (changedWords_.test(static_cast<std::size_t>(address)))
            emit dataChanged(index(address, kWord), index(address, kDisassembly));
    }
    changedWords_.reset();
    const Breakpoints& breakpoints = processor_.breakpoints;
    for (int address = 0; address < kMemorySize; ++address) {
        const auto a = static_cast<std::size_t>(address);
        const bool on = breakpoints.Has(address);
        const bool oneShot = address == breakpoints.OneShot();
        // A row counts as changed when its breakpoint or its one-shot state differs from what was
        // shown: a one-shot moving from 5 to 9 reports rows 5 and 9.
        if (on != shownBreakpoints_.test(a) || oneShot != (address == shownOneShot_)) {
            shownBreakpoints_.set(a, on);
            emit dataChanged(index(address, kAddress), index(address, kAddress));
        }
    }
    shownOneShot_ = breakpoints.OneShot();
    MoveMarker(shownPc_, Pc());
    MoveMarker(shownMa_, Ma());
    MoveMarker(shownLc_, assembler_.LocationCounter());
}

// shown is updated before the signals, so a view that asks for data at once gets the new marks.
// The row left and the row entered are both reported in full, because the colour and the bold type
// cover every column.
void MemoryModel::MoveMarker(int& shown, int now) {
    if (shown == now)
        return;
    const int before = shown;
    shown = now;
    for (const int row : {before, now})
        emit dataChanged(index(row, 0), index(row, kColumnCount - 1));
}

// The new labels are built aside and compared with the old address by address, so symbols that
// leave the labels as they were report nothing. The new set is in place before the signals, for a
// view that reads its cells during one.
void MemoryModel::RebuildLabels() {
    console::MemoryLabels next;
    next.Rebuild(assembler_.Symbols());
    std::bitset<kMemorySize> changed;
    for (int address = 0; address < kMemorySize; ++address)
        changed.set(static_cast<std::size_t>(address), next.At(address) != labels_.At(address));
    if (changed.none())
        return;
    labels_ = std::move(next);
    for (int address = 0; address < kMemorySize; ++address) {
        if (changed.test(static_cast<std::size_t>(address)))
            emit dataChanged(index(address, kLabels), index(address, kLabels));
    }
    // Any instruction may refer to a label that came or went.
    emit dataChanged(index(0, kDisassembly), index(kMemorySize - 1, kDisassembly));
}

// The row as the views last heard of it: the markers and breakpoints move at a flush.
console::MemoryRow MemoryModel::Row(int address) const {
    // Any int becomes a row: 256 gives 0 and -1 gives 255, which keeps the bit test and the memory
    // index in range.
    address &= 0xFF;
    console::RowMarks marks;
    marks.pc = shownPc_;
    marks.ma = shownMa_;
    marks.lc = shownLc_;
    marks.breakpoint = shownBreakpoints_.test(static_cast<std::size_t>(address));
    marks.runToHere = address == shownOneShot_;
    return console::DescribeRow(address, processor_.memory[static_cast<std::size_t>(address)],
                                marks, labels_);
}

QString MemoryModel::Markers(int address) const {
    return QString::fromStdString(Row(address).marks);
}

}  // namespace torvex::windows
