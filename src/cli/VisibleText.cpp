#include "cli/VisibleText.h"

#include <algorithm>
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
// report's line and message pass here, and almost none holds one.
using Bytes16 = unsigned char __attribute__((vector_size(16)));
using Mask16 = decltype(Bytes16{} < 1);  // all ones where a test holds

Mask16 Speaks16(const char* at) {
    Bytes16 v;
    std::memcpy(&v, at, sizeof v);
    return ((v < 0x20) & (v != '\t')) | (v == 0x7F) | (v == 0xC2);
}

bool Any(Mask16 speaks) {
    std::uint64_t halves[2];
    std::memcpy(halves, &speaks, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

bool AnyMaySpeak(std::string_view bytes) {
    const std::size_t n = bytes.size();
    const char* const at = bytes.data();
    if (n >= sizeof(Bytes16)) {
        // The tests gathered and looked at once: almost no line has a byte to show.
        Mask16 speaks = Speaks16(at + n - sizeof(Bytes16));  // the last bytes, overlapping
        for (std::size_t from = 0; from + sizeof(Bytes16) <= n; from += sizeof(Bytes16))
            speaks |= Speaks16(at + from);
        return Any(speaks);
    }
    if (n >= sizeof(std::uint64_t)) {
        // The first eight bytes and the last eight, overlapping, tested as one vector.
        char both[sizeof(Bytes16)];
        std::memcpy(both, at, sizeof(std::uint64_t));
        std::memcpy(both + sizeof(std::uint64_t), at + n - sizeof(std::uint64_t),
                    sizeof(std::uint64_t));
        return Any(Speaks16(both));
    }
    return std::ranges::any_of(bytes, [](char ch) {
        const auto byte = static_cast<unsigned char>(ch);
        return Control(byte) || byte == 0xC2;
    });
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
    return AnyMaySpeak(bytes) ? Shown(bytes, buffer) : bytes;
}

std::string VisibleText(std::string_view bytes) {
    std::string buffer;
    return std::string(VisibleText(bytes, buffer));
}

}  // namespace torvex::cli
