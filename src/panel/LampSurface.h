// The panel's lamps: one widget that is the view of all 44 of them, over the three black
// panels they stand on. At FAST about eight lamps change every 5 ms; as widgets of their own
// each cost Qt a walk of its repaint machinery, a painter and a flushed rectangle. Here a tick's
// changes only mark their discs, and the end of the tick repaints the marked discs together,
// at once, in the same wake-up of the event loop.
//
// The lamps keep the names they have on the panel: an `LED` is one lamp, an `LEDByte` the row
// of eight that shows a register (`LED1(0)` on the right to `LED1(7)` on the left). Both are
// parts of the surface, not widgets.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

#include "panel/LampPictures.h"
#include "processor/Lamp.h"
#include "processor/Processor.h"

class QImage;
class QPainter;

namespace torvex::panel {

class LampSurface;

// One lamp of the surface: the view of one of the processor's lamps. It knows where its
// picture stands and what a screen reader calls it, and tells the surface of each change.
class LED final : private LampObserver {
public:
    LED() = default;
    LED(const LED&) = delete;
    LED& operator=(const LED&) = delete;

    const Lamp& Watched() const { return *lamp_; }
    bool Lit() const { return lamp_->State() == 1; }
    // The lamp's 375 x 375-twip box and its disc, in the surface's coordinates.
    QRect Box() const { return box_; }
    QRect Disc() const { return disc_; }
    // "PC bit 7, lit": what a screen reader says of the lamp.
    QString SpokenName() const;
    // The lamp's place among the surface's lamps, row by row from the top left.
    int Index() const { return index_; }

private:
    friend class LampSurface;
    void Show(LampSurface& surface, int index, const Lamp& lamp, const QRect& box, QString label);
    void LampChanged(const Lamp& lamp) override;

    LampSurface* surface_ = nullptr;
    int index_ = 0;
    const Lamp* lamp_ = nullptr;
    QRect box_, disc_;
    QString label_;
    LampAttachment attachment_;
};

// A register display: the eight lamps of one register in a row, bit 7 on the left.
class LEDByte {
public:
    const LED& LED1(int i) const { return *lamps_.at(static_cast<std::size_t>(i)); }
    // The display's laid-out box, 3735 x 375 twips, in the surface's coordinates.
    QRect Box() const { return box_; }

    // With Was7Bits the bit-7 lamp stands 25 twips right. The surface lays its lamps out from
    // the layout table's flag when it is built, so the setter is inert: it stores the flag and
    // moves nothing. It stays because the panel's interface names it.
    bool Was7Bits() const { return was7Bits_; }
    void SetWas7Bits(bool was7Bits) { was7Bits_ = was7Bits; }

private:
    friend class LampSurface;
    std::array<LED*, 8> lamps_{};
    QRect box_;
    bool was7Bits_ = false;
};

class LampSurface final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kLamps = 44;

    // The lamps of processor, laid out as on the panel. The surface covers the three black
    // panels, at their place on the panel's face.
    explicit LampSurface(const Processor& processor, QWidget* parent = nullptr);

    const LEDByte& PC() const { return registers_[0]; }
    const LEDByte& MA() const { return registers_[1]; }
    const LEDByte& MB() const { return registers_[2]; }
    const LEDByte& AC() const { return registers_[3]; }
    LEDByte& PC() { return registers_[0]; }
    LEDByte& MA() { return registers_[1]; }
    LEDByte& MB() { return registers_[2]; }
    LEDByte& AC() { return registers_[3]; }
    const LED& OpcodeLED(int code) const { return *opcodes_.at(static_cast<std::size_t>(code)); }
    const LED& RunLED() const { return *states_[0]; }
    const LED& FetchLED() const { return *states_[1]; }
    const LED& DeferLED() const { return *states_[2]; }
    const LED& ExecuteLED() const { return *states_[3]; }
    // Every lamp by its Index(), row by row.
    const LED& LampAt(int index) const { return lamps_.at(static_cast<std::size_t>(index)); }

    // Between the two, a lamp change only marks its disc; EndTick repaints the marked discs
    // in one go and has them on the screen before it returns. Outside them each change asks
    // for its own repaint, which the event loop delivers.
    void BeginTick() { ticking_ = true; }
    void EndTick();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class LED;
    void Changed(int index);
    // The disc of a lamp, and around it the device pixels that a fractional ratio smears it
    // over.
    QRect DirtyDisc(int index, int margin) const;
    int DirtyMargin() const;
    QImage* PlainImage(QPoint& origin) const;
    bool CopyDiscs(QImage& image, const QPoint& origin, const QRect& rect);
    void PaintPictures(QPainter& painter, const QRect& rect);

    std::array<LED, kLamps> lamps_;
    // Lamp i's disc joins lamp i - 1's on the same black panel in one row.
    std::array<bool, kLamps> joinsLeft_{};
    std::array<LEDByte, 4> registers_;
    std::array<const LED*, 8> opcodes_{};
    std::array<const LED*, 4> states_{};
    std::array<QRect, 3> panels_;  // the black panels, in the surface's coordinates
    LampPictures pictures_;
    bool ticking_ = false;
    std::uint64_t marked_ = 0;  // bit i: lamp i changed in this tick
};

}  // namespace torvex::panel
