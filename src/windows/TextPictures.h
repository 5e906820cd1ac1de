// Texts drawn once into pictures that later paints copy. Drawing a text blends every glyph
// anew; copying its picture costs a small part of that, which matters for a window that follows
// a running machine and repaints the same few texts many times a second. A picture is given out
// as a value, sharing its pixels with the stored one, since the next call may start the cache
// again or make it grow.
#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QString>

namespace torvex::windows {

class TextPictures {
public:
    // At most capacity pictures are kept; the cache starts again when it is full.
    explicit TextPictures(qsizetype capacity) : capacity_(capacity) {}

    // text in font and ink on paper, one line high, at the pixel ratio given. A font other than
    // the last one starts the cache again.
    QPixmap Picture(const QString& text, const QFont& font, QColor ink, QColor paper, qreal ratio);

    void Clear() { pictures_.clear(); }

    // The memory the pictures kept take, in bytes.
    qint64 BytesHeld() const;

private:
    struct Key {
        QString text;
        QRgb ink, paper;
        qreal ratio;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed) {
        return qHashMulti(seed, key.text, key.ink, key.paper, key.ratio);
    }

    qsizetype capacity_;
    QFont font_;
    QHash<Key, QPixmap> pictures_;
};

}  // namespace torvex::windows
