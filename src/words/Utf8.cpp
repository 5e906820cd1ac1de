#include "words/Utf8.h"

namespace torvex {

namespace {

// What a lead byte announces: the sequence's length (0: no lead byte) and the range of its
// second byte.
struct Lead {
    std::size_t length = 0;
    int low = 0x80, high = 0xBF;
};

Lead LeadOf(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF)
        return {2};
    if (lead >= 0xE0 && lead <= 0xEF)
        return {3, lead == 0xE0 ? 0xA0 : 0x80,  // no overlong forms
                lead == 0xED ? 0x9F : 0xBF};    // no surrogates
    if (lead >= 0xF0 && lead <= 0xF4)
        return {4, lead == 0xF0 ? 0x90 : 0x80,
                lead == 0xF4 ? 0x8F : 0xBF};  // nothing above U+10FFFF
    return {};
}

// How many of the bytes, from the start and at most the sequence's length, belong to the
// sequence the lead byte begins.
std::size_t Fitting(std::string_view bytes, const Lead& lead) {
    std::size_t fit = 1;
    for (; fit < lead.length && fit < bytes.size(); ++fit) {
        const int byte = static_cast<unsigned char>(bytes[fit]);
        const int low = fit == 1 ? lead.low : 0x80;
        const int high = fit == 1 ? lead.high : 0xBF;
        if (byte < low || byte > high)
            break;
    }
    return fit;
}

}  // namespace

std::size_t Utf8SequenceLength(std::string_view bytes) {
    const auto first = static_cast<unsigned char>(bytes[0]);
    if (first < 0x80)
        return 1;
    const Lead lead = LeadOf(first);
    return lead.length != 0 && Fitting(bytes, lead) == lead.length ? lead.length : 0;
}

bool Utf8SequenceCutShort(std::string_view bytes) {
    const Lead lead = LeadOf(static_cast<unsigned char>(bytes[0]));
    return lead.length > bytes.size() && Fitting(bytes, lead) == bytes.size();
}

}  // namespace torvex
