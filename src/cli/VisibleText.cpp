#include "cli/VisibleText.h"

#include "words/Utf8.h"

namespace torvex::cli {

namespace {

// The character at the start of bytes (not empty): its length, and whether a terminal acts
// on it. The rule, written once.
struct Character {
    std::size_t length;
    bool control;
};

Character FirstCharacter(std::string_view bytes) {
    const auto first = static_cast<unsigned char>(bytes[0]);
    if (first < 0x80)
        return {1, (first < 0x20 && first != '\t') || first == 0x7F};
    const std::size_t length = Utf8SequenceLength(bytes);
    if (length == 0)
        return {1, first <= 0x9F};  // a byte of no sequence: 0x80 to 0x9F are 8-bit C1
    // U+0080 to U+009F: 0xC2, then 0x80 to 0x9F.
    return {length, first == 0xC2 && static_cast<unsigned char>(bytes[1]) <= 0x9F};
}

// Whether some byte may need showing: a control character, or any byte above 126, which
// FirstCharacter then looks at. Every byte is looked at, with no stop at the first (almost no
// text holds one): a loop without an exit, which the compiler makes one that looks at many
// bytes at once.
bool MayNeedShowing(std::string_view bytes) {
    unsigned char may = 0;
    for (const char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        if ((byte < 0x20 && byte != '\t') || byte >= 0x7F)
            may = 1;
    }
    return may != 0;
}

}  // namespace

std::string_view VisibleText(std::string_view bytes, std::string& buffer) {
    if (!MayNeedShowing(bytes))
        return bytes;
    constexpr std::string_view kDigits = "0123456789abcdef";
    buffer.clear();
    bool shown = false;
    for (std::size_t at = 0; at < bytes.size();) {
        const Character c = FirstCharacter(bytes.substr(at));
        if (!c.control) {
            buffer.append(bytes.substr(at, c.length));
        } else {
            shown = true;
            for (std::size_t i = at; i < at + c.length; ++i) {
                const auto byte = static_cast<unsigned char>(bytes[i]);
                buffer.append("\\x").append(1, kDigits[byte >> 4]).append(1, kDigits[byte & 0xF]);
            }
        }
        at += c.length;
    }
    return shown ? std::string_view(buffer) : bytes;
}

std::string VisibleText(std::string_view bytes) {
    std::string buffer;
    return std::string(VisibleText(bytes, buffer));
}

std::size_t WholeCharacters(std::string_view bytes) {
    // A sequence is at most four bytes: only one of the last three can be cut short.
    for (std::size_t at = bytes.size() > 3 ? bytes.size() - 3 : 0; at < bytes.size(); ++at) {
        if (Utf8SequenceCutShort(bytes.substr(at)))
            return at;
    }
    return bytes.size();
}

}  // namespace torvex::cli
