#include "cli/VisibleText.h"

#include <cstdint>
#include <cstring>

namespace torvex::cli {

namespace {

bool Control(unsigned char byte) {
    return (byte < 0x20 && byte != '\t') || byte == 0x7F;
}

// The length of the control character at the start of bytes, or 0.
std::size_t ControlLength(std::string_view bytes) {
    const auto first = static_cast<unsigned char>(bytes[0]);
    if (Control(first))
        return 1;
    // U+0080 to U+009F: 0xC2, then 0x80 to 0x9F.
    if (first == 0xC2 && bytes.size() > 1 && (static_cast<unsigned char>(bytes[1]) & 0xE0) == 0x80)
        return 2;
    return 0;
}

// Whether any byte is a control character or 0xC2, sixteen bytes at a time, with the
// compilers' vector types (one or two instructions a test on common processors): every
// report's line and message pass here, and almost none holds one. With kCopy, the bytes are
// copied to `to` on the way, from the same loads: a report's line is checked as it is
// written.
using Bytes16 = unsigned char __attribute__((vector_size(16)));
using Mask16 = decltype(Bytes16{} < 1);  // all ones where a test holds

Mask16 Speaks16(Bytes16 v) {
    return ((v < 0x20) & (v != '\t')) | (v == 0x7F) | (v == 0xC2);
}

template <bool kCopy>
Bytes16 Load16(const char* at, char* to) {
    Bytes16 v;
    std::memcpy(&v, at, sizeof v);
    if constexpr (kCopy)
        std::memcpy(to, &v, sizeof v);
    return v;
}

bool Any(Mask16 speaks) {
    std::uint64_t halves[2];
    std::memcpy(halves, &speaks, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

template <bool kCopy>
bool AnyMaySpeak(std::string_view bytes, char* to) {
    const std::size_t n = bytes.size();
    const char* const at = bytes.data();
    if (n >= sizeof(Bytes16)) {
        // The tests gathered and looked at once: almost no line has a byte to show.
        constexpr std::size_t k = sizeof(Bytes16);
        Mask16 speaks = Speaks16(Load16<kCopy>(at + n - k, to + n - k));  // the last, overlapping
        for (std::size_t from = 0; from + k <= n; from += k)
            speaks |= Speaks16(Load16<kCopy>(at + from, to + from));
        return Any(speaks);
    }
    if (n >= sizeof(std::uint64_t)) {
        // The first eight bytes and the last eight, overlapping, tested as one vector.
        constexpr std::size_t k = sizeof(std::uint64_t);
        char both[sizeof(Bytes16)];
        std::memcpy(both, at, k);
        std::memcpy(both + k, at + n - k, k);
        if constexpr (kCopy) {
            std::memcpy(to, both, k);
            std::memcpy(to + n - k, both + k, k);
        }
        return Any(Speaks16(Load16<false>(both, nullptr)));
    }
    bool speaks = false;
    for (std::size_t i = 0; i < n; ++i) {
        const auto byte = static_cast<unsigned char>(at[i]);
        if constexpr (kCopy)
            to[i] = at[i];
        speaks |= Control(byte) || byte == 0xC2;
    }
    return speaks;
}

// The rare case, out of line so that the check above costs no more than itself.
[[gnu::noinline]] std::string_view Shown(std::string_view bytes, std::string& buffer) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    buffer.clear();
    buffer.reserve(bytes.size() + 16);
    while (!bytes.empty()) {
        const std::size_t length = ControlLength(bytes);
        if (length == 0) {
            buffer += bytes[0];
            bytes.remove_prefix(1);
            continue;
        }
        for (std::size_t i = 0; i < length; ++i) {
            const auto byte = static_cast<unsigned char>(bytes[i]);
            buffer += "\\x";
            buffer += kDigits[byte >> 4];
            buffer += kDigits[byte & 0xF];
        }
        bytes.remove_prefix(length);
    }
    return buffer;
}

}  // namespace

std::string_view VisibleText(std::string_view bytes, std::string& buffer) {
    return AnyMaySpeak<false>(bytes, nullptr) ? Shown(bytes, buffer) : bytes;
}

bool CopyIfPlain(std::string_view bytes, char* to) {
    return !AnyMaySpeak<true>(bytes, to);
}

std::string VisibleText(std::string_view bytes) {
    std::string buffer;
    return std::string(VisibleText(bytes, buffer));
}

}  // namespace torvex::cli
