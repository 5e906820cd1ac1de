#include "fileio/LineSplitter.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace torvex::fileio {

namespace {

// The room for a line in progress that stays allocated between lines: every chunk ends
// inside some line, so ordinary lines reuse it; a longer line's room goes when it is done.
constexpr std::size_t kKept = 64 * 1024;

// One bit for each of the 64 bytes at bytes that is a CR or an LF, the first byte's lowest.
std::uint64_t EndBits(const char* bytes) {
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    std::uint64_t bits = 0;
    for (int part = 0; part < 4; ++part) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * part));
        const int ends =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)));
        bits |= std::uint64_t{static_cast<unsigned>(ends)} << (16 * part);
    }
    return bits;
#else
    // Eight bytes at a time in a word: the high bit of each byte that equals ch, exactly, then
    // the eight high bits gathered into one byte by a multiplication.
    constexpr std::uint64_t kOnes = 0x0101010101010101U;
    std::uint64_t bits = 0;
    for (int part = 0; part < 8; ++part) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + 8 * part, sizeof word);
        if constexpr (std::endian::native == std::endian::big)
            word = __builtin_bswap64(word);
        const auto equal = [word](char ch) {
            const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(ch));
            return ~(((x & kOnes * 0x7F) + kOnes * 0x7F) | x) & kOnes * 0x80;
        };
        const std::uint64_t high = equal('\n') | equal('\r');
        bits |= ((high >> 7) * 0x0102040810204080U >> 56) << (8 * part);
    }
    return bits;
#endif
}

}  // namespace

LineSplitter::LineSplitter(const LineHandler& onLine)
    : onLine_([onLine](std::string_view line, TextBlock*) { onLine(line); }) {}

std::uint64_t LineSplitter::Ends(const Cut& cut, std::size_t from) {
    if (cut.size - from >= kBlock)
        return EndBits(cut.chunk + from);
    // The chunk's last bytes, fewer than a block: looked at in a copy, never read past.
    char last[kBlock] = {};
    std::memcpy(last, cut.chunk + from, cut.size - from);
    return EndBits(last);
}

void LineSplitter::Hold(std::string_view bytes) {
    partial_.Append(bytes, kKept);
}

void LineSplitter::Reuse() {
    handedPartial_ = false;
    partial_.Clear();
    if (partial_.Capacity() > kKept)
        partial_ = TextBlock();
}

LineSplitter::Cut LineSplitter::Start(std::string_view chunk) {
    Cut cut{chunk.data(), chunk.size()};
    cut.held = partial_.Size() != 0;
    if (cut.size == 0)
        return cut;  // an empty chunk changes nothing, not even a CR's wait for its LF
    if (afterCR_ && cut.chunk[0] == '\n')
        cut.at = 1;
    afterCR_ = false;
    cut.ends = Ends(cut, 0);
    return cut;
}

bool LineSplitter::NextHeld(Cut& cut, std::string_view& line, TextBlock*& block) {
    if (handedPartial_) {
        Reuse();
        cut.held = false;
        return Next(cut, line, block);
    }
    // The line began in an earlier chunk: its bytes are gathered with the rest of them.
    if (!Take(cut, line))
        return false;
    Hold(line);
    line = partial_.View();
    block = &partial_;
    handedPartial_ = true;
    return true;
}

bool LineSplitter::Last(std::string_view& line, TextBlock*& block) {
    if (handedPartial_)
        Reuse();
    afterCR_ = false;
    if (partial_.Size() == 0)
        return false;
    line = partial_.View();
    block = &partial_;
    handedPartial_ = true;
    return true;
}

void LineSplitter::Feed(std::string_view chunk) {
    Cut cut = Start(chunk);
    std::string_view line;
    TextBlock* block = nullptr;
    while (Next(cut, line, block))
        onLine_(line, block);
}

void LineSplitter::Finish() {
    std::string_view line;
    TextBlock* block = nullptr;
    if (Last(line, block))
        onLine_(line, block);
    Reuse();
}

void SplitSourceText(std::string_view content, const LineSplitter::LineHandler& onLine) {
    if (content.starts_with(kByteOrderMark))
        content.remove_prefix(kByteOrderMark.size());
    LineSplitter splitter(onLine);
    splitter.Feed(content);
    splitter.Finish();
}

}  // namespace torvex::fileio
