// One line of text that changes often: a new text repaints the line and nothing else, and
// each text is laid out once. A QLabel would ask its layout again at every change, which for a
// line that follows a running machine costs more than the table it sits under.
#pragma once

#include <QHash>
#include <QStaticText>
#include <QString>
#include <QWidget>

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

private:
    QString text_;
    int width_;
    QHash<QString, QStaticText> laid_;
};

}  // namespace torvex::windows
