// The lamp's two pictures, drawn once for each device pixel ratio they are shown at and then
// only copied: at FAST a lamp may change 200 times a second. The window that shows the lamps
// owns its pictures, so they go with it.
#pragma once

#include <QPixmap>
#include <QSize>
#include <vector>

namespace torvex::panel {

class LampPictures {
public:
    // The picture of a lamp box of size at ratio: black, with the disc lit or dark.
    const QPixmap& Picture(bool lit, const QSize& size, qreal ratio);

private:
    struct Drawn {
        QSize size;
        qreal ratio;
        QPixmap lit, dark;
    };
    std::vector<Drawn> drawn_;
};

}  // namespace torvex::panel
