/*
 * Converts file names between bytes and text run by run: valid stretches go through Qt's UTF-8
 * conversion, and each byte between them is escaped on its own. NameFromSystem and SystemName must
 * agree on the escape range for a name to survive the round trip.
 */
#include "panel/SystemNames.h"

#include "words/Utf8.h"

namespace torvex::panel {

namespace {

constexpr char16_t kEscapes = 0xDC00;  // a byte b not in valid UTF-8 becomes kEscapes + b

// The range starts at 0x80 because a smaller byte is ASCII and so valid by itself; byte 0xFF
// becomes U+DCFF.
bool IsEscape(QChar ch) {
    return ch.unicode() >= kEscapes + 0x80 && ch.unicode() <= kEscapes + 0xFF;
}

}  // namespace

QString NameFromSystem(std::string_view bytes) {
    QString name;
    name.reserve(static_cast<qsizetype>(bytes.size()));
    while (!bytes.empty()) {
        std::size_t run = 0;  // valid UTF-8 from the start
        while (run < bytes.size()) {
            const std::size_t length = Utf8SequenceLength(bytes.substr(run));
            if (length == 0)
                break;
            run += length;
        }
        name += QString::fromUtf8(bytes.data(), static_cast<qsizetype>(run));
        bytes.remove_prefix(run);
        if (!bytes.empty()) {
            name += QChar(static_cast<char16_t>(kEscapes + static_cast<unsigned char>(bytes[0])));
            // Only one byte is dropped, so valid text right after it is found on the next round.
            bytes.remove_prefix(1);
        }
    }
    return name;
}

std::string SystemName(const QString& name) {
    std::string bytes;
    const QStringView text(name);
    qsizetype start = 0;  // of the run not yet encoded
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A low surrogate after a high one is half of a real character: U+10080 is D800 DC80 and
        // must stay in its run.
        if (!IsEscape(text[i]) || (i > 0 && text[i - 1].isHighSurrogate()))
            continue;
        bytes += text.sliced(start, i - start).toUtf8().toStdString();
        bytes += static_cast<char>(text[i].unicode() - kEscapes);
        start = i + 1;
    }
    bytes += text.sliced(start).toUtf8().toStdString();
    return bytes;
}

bool HoldsLostBytes(const QString& name) {
    return name.contains(QChar::ReplacementCharacter);
}

}  // namespace torvex::panel
