#include "panel/SystemNames.h"

namespace torvex::panel {

namespace {

constexpr char16_t kEscapes = 0xDC00;  // a byte b not in valid UTF-8 becomes kEscapes + b

// The length of the valid UTF-8 sequence at the start of bytes, or 0.
std::size_t SequenceLength(std::string_view bytes) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (bytes.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
}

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
            const std::size_t length = SequenceLength(bytes.substr(run));
            if (length == 0)
                break;
            run += length;
        }
        name += QString::fromUtf8(bytes.data(), static_cast<qsizetype>(run));
        bytes.remove_prefix(run);
        if (!bytes.empty()) {
            name += QChar(static_cast<char16_t>(kEscapes + static_cast<unsigned char>(bytes[0])));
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
