#include "panel/LampSurface.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "console/PanelLamps.h"
#include "drawing/Pictures.h"
#include "drawing/Twips.h"
#include "panel/Accessibility.h"
#include "panel/LayoutRects.h"

namespace torvex::panel {

static_assert(LampSurface::kLamps <= 64, "one bit a lamp in the tick's mask");

namespace {

using namespace layout;

// A disc's side in pixels at ratio 1: a whole row of it is copied as one block of known size.
constexpr int kDiscSide = drawing::kLampDisc.width();

constexpr bool Within(const QRect& inner, const QRect& outer) {
    return inner.left() >= outer.left() && inner.right() <= outer.right() &&
           inner.top() >= outer.top() && inner.bottom() <= outer.bottom();
}

// A lamp as the layout places it, before the lamps are put in their row-by-row order.
struct Placed {
    const Lamp* lamp;
    QRect box;  // on the face
    QString label;
    int reg = -1, bit = 0;  // a register's lamp
    int opcode = -1;
    int state = -1;
};

std::vector<Placed> LaidOut(const Processor& processor) {
    std::vector<Placed> lamps;
    for (const console::PanelLamp& lamp : console::PanelLamps(processor)) {
        lamps.push_back({lamp.lamp, ToPixels(lamp.box), QString::fromStdString(lamp.name), lamp.reg,
                         lamp.bit, lamp.opcode, lamp.state});
    }
    std::stable_sort(lamps.begin(), lamps.end(), [](const Placed& a, const Placed& b) {
        return std::pair(a.box.top(), a.box.left()) < std::pair(b.box.top(), b.box.left());
    });
    return lamps;
}

// The bounds of the black panels on the face: the surface's place.
QRect PanelsBounds() {
    QRect bounds;
    for (const Box& panel : kFrames)
        bounds |= ToPixels(panel);
    return bounds;
}

}  // namespace

void LED::Show(LampSurface& surface, int index, const Lamp& lamp, const QRect& box, QString label) {
    surface_ = &surface;
    index_ = index;
    lamp_ = &lamp;
    box_ = box;
    disc_ = drawing::kLampDisc.translated(box.topLeft());
    label_ = std::move(label);
    attachment_ = lamp.Watch(*this);
}

QString LED::SpokenName() const {
    return QString::fromStdString(console::SpokenLamp(label_.toStdString(), Lit() ? 1 : 0));
}

void LED::LampChanged(const Lamp&) {
    surface_->Changed(index_);
}

LampSurface::LampSurface(const Processor& processor, QWidget* parent) : QWidget(parent) {
    InstallPanelAccessibility();  // before anything asks for the surface's accessible view
    // Every pixel is its own (the captions on it are opaque children), so Qt paints nothing
    // behind it, and a lamp's repaint is its disc alone.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, drawing::kPanelGrey);
    setPalette(grey);
    setAccessibleName(QStringLiteral("Lamps"));
    const QRect place = PanelsBounds();
    setGeometry(place);

    for (std::size_t i = 0; i < kFrames.size(); ++i)
        panels_.at(i) = ToPixels(kFrames[i]).translated(-place.topLeft());
    for (std::size_t r = 0; r < kRegisters.size(); ++r) {
        registers_.at(r).box_ =
            ToPixels(RegisterBox(kRegisters[r].top)).translated(-place.topLeft());
        registers_.at(r).was7Bits_ = kRegisters[r].was7Bits;
    }
    const std::vector<Placed> laidOut = LaidOut(processor);
    Q_ASSERT(laidOut.size() == lamps_.size());
    const auto panelOf = [this](const QRect& box) {
        return std::find_if(panels_.begin(), panels_.end(),
                            [&](const QRect& panel) { return panel.contains(box); }) -
               panels_.begin();
    };
    for (std::size_t i = 0; i < lamps_.size(); ++i) {
        const Placed& p = laidOut[i];
        LED& lamp = lamps_.at(i);
        lamp.Show(*this, static_cast<int>(i), *p.lamp, p.box.translated(-place.topLeft()), p.label);
        if (p.reg >= 0)
            registers_.at(static_cast<std::size_t>(p.reg))
                .lamps_.at(static_cast<std::size_t>(p.bit)) = &lamp;
        if (p.opcode >= 0)
            opcodes_.at(static_cast<std::size_t>(p.opcode)) = &lamp;
        if (p.state >= 0)
            states_.at(static_cast<std::size_t>(p.state)) = &lamp;
        joinsLeft_.at(i) = i > 0 && lamps_.at(i - 1).Box().top() == lamp.Box().top() &&
                           panelOf(lamps_.at(i - 1).Box()) == panelOf(lamp.Box());
    }
}

void LampSurface::Changed(int index) {
    if (ticking_) {
        marked_ |= std::uint64_t{1} << index;
    } else {
        update(DirtyDisc(index, DirtyMargin()));
    }
    AnnounceLampChange(*this, index);
}

int LampSurface::DirtyMargin() const {
    // At a fractional ratio a disc's edge falls inside device pixels that its logical square
    // only partly covers; one logical pixel around it (black, in the lamp's box) takes them in.
    const qreal ratio = devicePixelRatioF();
    return ratio == std::floor(ratio) ? 0 : 1;
}

QRect LampSurface::DirtyDisc(int index, int margin) const {
    return LampAt(index).Disc().adjusted(-margin, -margin, margin, margin);
}

void LampSurface::EndTick() {
    ticking_ = false;
    if (marked_ == 0)
        return;
    // One rectangle for each run of marked neighbours on one black panel in one row: the
    // rectangles come sorted, one band a row, none touching another, as QRegion wants them.
    const int margin = DirtyMargin();
    std::array<QRect, kLamps> runs;
    int count = 0;
    int previous = -2;
    for (std::uint64_t bits = marked_; bits != 0; bits &= bits - 1) {
        const int i = std::countr_zero(bits);
        const QRect disc = DirtyDisc(i, margin);
        if (i == previous + 1 && joinsLeft_.at(static_cast<std::size_t>(i))) {
            runs.at(static_cast<std::size_t>(count - 1)) |= disc;
        } else {
            runs.at(static_cast<std::size_t>(count++)) = disc;
        }
        previous = i;
    }
    marked_ = 0;
    QRegion region;
    region.setRects(runs.data(), count);
    // Painted and flushed now, not at the event loop's next turn: no posted event to wake it.
    repaint(region);
}

void LampSurface::paintEvent(QPaintEvent* event) {
    QPoint origin;
    QImage* image = PlainImage(origin);
    QPainter painter;
    for (const QRect& rect : event->region()) {
        if (image != nullptr && CopyDiscs(*image, origin, rect))
            continue;
        if (!painter.isActive())
            painter.begin(this);
        PaintPictures(painter, rect);
    }
}

// The image Qt paints this widget into, when it is a plain 32-bit one at ratio 1 with nothing
// between it and us: then device pixel = logical pixel + origin.
QImage* LampSurface::PlainImage(QPoint& origin) const {
    QPoint offset;
    QPaintDevice* device = redirected(&offset);
    if (device == nullptr || device->devType() != QInternal::Image || sharedPainter() != nullptr)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    if (image->devicePixelRatio() != 1.0 || !image->isDetached() ||
        (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied))
        return nullptr;
    origin = -offset;
    return image;
}

// Writes a rectangle that lies on a black panel straight into the image: the rows of the discs
// it meets, and black around them. Anything else is left to PaintPictures.
bool LampSurface::CopyDiscs(QImage& image, const QPoint& origin, const QRect& rect) {
    const bool onAPanel = std::any_of(panels_.begin(), panels_.end(),
                                      [&](const QRect& panel) { return Within(rect, panel); });
    if (!onAPanel || !Within(rect.translated(origin), QRect(QPoint(0, 0), image.size())))
        return false;

    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const auto pixel = [&](int x, int y) {
        return reinterpret_cast<QRgb*>(bits + (y + origin.y()) * stride) + (x + origin.x());
    };
    const auto fill = [&](int left, int right, int top, int bottom) {
        if (left > right)
            return;
        QRgb* line = pixel(left, top);
        for (int y = top; y <= bottom;
             ++y, line = reinterpret_cast<QRgb*>(reinterpret_cast<uchar*>(line) + stride))
            std::fill_n(line, right - left + 1, QRgb{0xFF000000});
    };

    // The lamps are in row order and their discs of one height, so the discs' bottoms are in
    // order too: the first disc that reaches into the rectangle is found by halving. Where
    // the rectangle is one row of discs tall (a tick's repaint), black goes only between them;
    // otherwise all of it is blackened first.
    const auto first = std::partition_point(lamps_.begin(), lamps_.end(), [&](const LED& lamp) {
        return lamp.disc_.bottom() < rect.top();
    });
    const bool oneRow = first != lamps_.end() && first->disc_.top() <= rect.top() &&
                        first->disc_.bottom() >= rect.bottom();
    if (!oneRow)
        fill(rect.left(), rect.right(), rect.top(), rect.bottom());
    int blackFrom = rect.left();
    for (auto lamp = first; lamp != lamps_.end() && lamp->disc_.top() <= rect.bottom(); ++lamp) {
        const QRect& disc = lamp->disc_;
        if (disc.right() < rect.left() || disc.left() > rect.right())
            continue;
        const int top = std::max(disc.top(), rect.top());
        const int bottom = std::min(disc.bottom(), rect.bottom());
        const int left = std::max(disc.left(), rect.left());
        const int width = std::min(disc.right(), rect.right()) - left + 1;
        if (oneRow)
            fill(blackFrom, left - 1, top, bottom);
        blackFrom = left + width;
        const QImage picture = pictures_.Disc(lamp->Lit());
        const qsizetype fromStride = picture.bytesPerLine();
        const uchar* from = picture.constBits() + (top - disc.top()) * fromStride +
                            (left - disc.left()) * qsizetype{sizeof(QRgb)};
        auto* to = reinterpret_cast<uchar*>(pixel(left, top));
        for (int y = top; y <= bottom; ++y, from += fromStride, to += stride) {
            if (width == kDiscSide) {  // the usual case, as one block of known size
                std::memcpy(to, from, sizeof(QRgb) * kDiscSide);
            } else {
                std::memcpy(to, from, sizeof(QRgb) * static_cast<std::size_t>(width));
            }
        }
    }
    if (oneRow)
        fill(blackFrom, rect.right(), rect.top(), rect.bottom());
    return true;
}

// The surface's picture within rect, drawn: grey, the black panels, the lamps.
void LampSurface::PaintPictures(QPainter& painter, const QRect& rect) {
    painter.setClipRect(rect);
    painter.fillRect(rect, drawing::kPanelGrey);
    for (const QRect& panel : panels_) {
        if (panel.intersects(rect))
            painter.fillRect(panel, Qt::black);
    }
    const qreal ratio = devicePixelRatioF();
    for (const LED& lamp : lamps_) {
        if (lamp.Box().intersects(rect))
            painter.drawPixmap(lamp.Box().topLeft(),
                               pictures_.Picture(lamp.Lit(), lamp.Box().size(), ratio));
    }
}

}  // namespace torvex::panel
