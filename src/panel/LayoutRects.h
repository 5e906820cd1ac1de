// The layout table's boxes and alignments as Qt takes them.
#pragma once

#include <QRect>
#include <Qt>

#include "drawing/Twips.h"
#include "layout/PanelLayout.h"

namespace torvex::panel {

constexpr QRect ToPixels(const layout::Box& box) {
    return drawing::TwipsRect(box.left, box.top, box.width, box.height);
}

// Each alignment is joined with AlignTop, so the contents sit at the top of their box.
constexpr Qt::Alignment ToQt(layout::Align alignment) {
    switch (alignment) {
        case layout::Align::kRight:
            return Qt::AlignRight | Qt::AlignTop;
        case layout::Align::kCentre:
            return Qt::AlignHCenter | Qt::AlignTop;
        // Left shares the return below the switch, which also gives a value outside the enum a
        // result.
        case layout::Align::kLeft:
            break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

}  // namespace torvex::panel
