// A box that shows a picture drawn in code: the panel's lines, arrows and logo, and the About
// window's lamp. It lets clicks through to what lies beneath it.
#pragma once

#include <QWidget>
#include <functional>

class QPainter;

namespace torvex::drawing {

class PictureBox final : public QWidget {
    Q_OBJECT

public:
    using Painter = std::function<void(QPainter&)>;

    PictureBox(Painter paint, QWidget* parent);

    // A borderless panel filled with one colour.
    static PictureBox* Filled(const QColor& colour, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painter paint_;
};

}  // namespace torvex::drawing
