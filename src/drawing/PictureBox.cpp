/*
 * A widget that gets its look from a stored paint function or from a background colour in its
 * palette; mouse events pass through it either way.
 */
#include "drawing/PictureBox.h"

#include <QPainter>
#include <utility>

namespace torvex::drawing {

PictureBox::PictureBox(Painter paint, QWidget* parent) : QWidget(parent), paint_(std::move(paint)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

PictureBox* PictureBox::Filled(const QColor& colour, QWidget* parent) {
    auto* box = new PictureBox(nullptr, parent);
    // Without this, Qt would not fill a child widget with its palette's Window colour.
    box->setAutoFillBackground(true);
    QPalette filled = box->palette();
    filled.setColor(QPalette::Window, colour);
    box->setPalette(filled);
    return box;
}

void PictureBox::paintEvent(QPaintEvent*) {
    // A filled box has no paint function; Qt has drawn its background before this event.
    if (!paint_)
        return;
    QPainter painter(this);
    paint_(painter);
}

}  // namespace torvex::drawing
