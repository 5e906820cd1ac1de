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

// Whether any byte is a control character or 0xC2, eight bytes at a time: every report's line
// and message pass here, and almost none holds one. Each mask below has the high bit of every
// byte that passes its test, exactly (no carry crosses from one byte to the next).
constexpr std::uint64_t kOnes = 0x0101010101010101;
constexpr std::uint64_t kHigh = kOnes * 0x80;
constexpr std::uint64_t kLow7 = kOnes * 0x7F;

constexpr std::uint64_t Equal(std::uint64_t x, unsigned char c) {
    const std::uint64_t y = x ^ (kOnes * c);
    return ~(((y & kLow7) + kLow7) | y) & kHigh;
}

constexpr std::uint64_t Below(std::uint64_t x, unsigned char n) {  // n at most 0x80
    return ~(((x & kLow7) + kOnes * (0x80u - n)) | x) & kHigh;
}

constexpr bool MaySpeak(std::uint64_t x) {
    return ((Below(x, 0x20) & ~Equal(x, '\t')) | Equal(x, 0x7F) | Equal(x, 0xC2)) != 0;
}

// The same for sixteen bytes at once, with the compilers' vector types (one or two
// instructions a test on common processors).
using Bytes16 = unsigned char __attribute__((vector_size(16)));

bool MaySpeak16(const char* at) {
    Bytes16 v;
    std::memcpy(&v, at, sizeof v);
    const auto speaks = ((v < 0x20) & (v != '\t')) | (v == 0x7F) | (v == 0xC2);
    std::uint64_t halves[2];
    std::memcpy(halves, &speaks, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

bool AnyMaySpeak(std::string_view bytes) {
    const std::size_t n = bytes.size();
    if (n >= sizeof(Bytes16)) {
        for (std::size_t at = 0; at + sizeof(Bytes16) <= n; at += sizeof(Bytes16)) {
            if (MaySpeak16(bytes.data() + at))
                return true;
        }
        return MaySpeak16(bytes.data() + n - sizeof(Bytes16));  // the last bytes, overlapping
    }
    if (n < sizeof(std::uint64_t))
        return std::ranges::any_of(bytes, [](char ch) {
            const auto byte = static_cast<unsigned char>(ch);
            return Control(byte) || byte == 0xC2;
        });
    const auto word = [&](std::size_t at) {
        std::uint64_t x;
        std::memcpy(&x, bytes.data() + at, sizeof x);
        return x;
    };
    for (std::size_t at = 0; at + sizeof(std::uint64_t) <= n; at += sizeof(std::uint64_t)) {
        if (MaySpeak(word(at)))
            return true;
    }
    return MaySpeak(word(n - sizeof(std::uint64_t)));  // the last bytes, overlapping
}

static_assert(!MaySpeak(kOnes * '\t') && !MaySpeak(kOnes * ' ') && !MaySpeak(kOnes * 0xFF));
static_assert(MaySpeak(kOnes * 'A' - 'A') && MaySpeak(kOnes * 'A' - 'A' + 0x1F));
static_assert(MaySpeak((kOnes * 'A') ^ (std::uint64_t{'A' ^ 0x7F} << 56)));
static_assert(MaySpeak((kOnes * 'A') ^ (std::uint64_t{'A' ^ 0xC2} << 8)));

}  // namespace

std::string_view VisibleText(std::string_view bytes, std::string& buffer) {
    if (!AnyMaySpeak(bytes))
        return bytes;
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

std::string VisibleText(std::string_view bytes) {
    std::string buffer;
    return std::string(VisibleText(bytes, buffer));
}

}  // namespace torvex::cli
