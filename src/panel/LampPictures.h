// The lamp's two pictures, drawn once for each device pixel ratio they are shown at and then
// only copied: at FAST a lamp may change 200 times a second. The surface that shows the lamps
// owns its pictures, so they go with it. Pictures are given out as values, which share their
// pixels with the stored ones: a reference would not survive the store growing.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <array>
#include <vector>

namespace torvex::panel {

class LampPictures {
public:
    // The picture of a lamp box of size at ratio: black, with the disc lit or dark.
    QPixmap Picture(bool lit, const QSize& size, qreal ratio);

    // The disc's square (drawing::kLampDisc) of the picture at ratio 1, as 32-bit pixels for
    // copying row by row.
    QImage Disc(bool lit);

private:
    struct Drawn {
        QSize size;
        qreal ratio;
        QPixmap lit, dark;
    };
    std::vector<Drawn> drawn_;
    std::array<QImage, 2> discs_;  // dark, lit
};

}  // namespace torvex::panel
