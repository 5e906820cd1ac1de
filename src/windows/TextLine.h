// One line of text that changes often: a new text repaints the line and nothing else, and each
// text is drawn once into a picture that later paints copy. A QLabel would ask its layout again
// at every change and draw every glyph anew, which for a line that follows a running machine
// costs more than the table it sits under.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "windows/TextPictures.h"

namespace torvex::windows {

class TextLine final : public QWidget {
public:
    // widest sets the width the line keeps; empty lets it take what its layout gives it. With
    // two lines a text too long for one goes on in a second, broken at a blank.
    explicit TextLine(const QString& widest, QWidget* parent = nullptr, int lines = 1);

    const QString& Text() const { return text_; }
    void SetText(const QString& text);
    // The lines as they are drawn at the present width; the last ends in "…" when the text
    // does not fit.
    QStringList ShownLines() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString text_;
    int width_;
    int lines_;
    TextPictures pictures_{64};  // the notes of a program's states, several times over
};

}  // namespace torvex::windows
