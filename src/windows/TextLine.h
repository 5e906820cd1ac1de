// One line of text that changes often: a new text repaints the line and nothing else, and each
// text is drawn once into a picture that later paints copy. A QLabel would ask its layout again
// at every change and draw every glyph anew, which for a line that follows a running machine
// costs more than the table it sits under.
#pragma once

#include <QString>
#include <QWidget>

#include "windows/TextPictures.h"

namespace torvex::windows {

class TextLine final : public QWidget {
public:
    // widest sets the width the line keeps; empty lets it take what its layout gives it.
    explicit TextLine(const QString& widest, QWidget* parent = nullptr);

    const QString& Text() const { return text_; }
    void SetText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString text_;
    int width_;
    TextPictures pictures_{64};  // the notes of a program's states, several times over
};

}  // namespace torvex::windows
