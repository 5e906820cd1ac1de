// A box that shows a picture drawn in code: the panel's frames, lines, arrows and logo. A
// disabled box passes its clicks to the panel.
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
