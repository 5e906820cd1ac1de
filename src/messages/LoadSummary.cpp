/*
 * Words the result of a load as one line, choosing singular, plural or "no" for each count. The
 * address range is worked out from the first address and the number of stores.
 */
#include "messages/LoadSummary.h"

#include <algorithm>

#include "words/Memory.h"
#include "words/OctalText.h"

namespace torvex {

namespace {

std::string Counted(std::uint64_t count, std::string_view one, std::string_view many) {
    if (count == 0)
        return "no " + std::string(many);
    return std::to_string(count) + ' ' + std::string(count == 1 ? one : many);
}

}  // namespace

std::string LoadSummary(const LoadCounts& load) {
    std::string text(load.file);
    text += ": ";
    if (load.words == 0) {
        text += "no words";
    } else {
        // Added in 64 bits, then held to the last address, as the stores may outnumber the words
        // of memory: 5 words from 376 end at 258, cut to 255, giving "376-377".
        const std::uint64_t end = static_cast<std::uint64_t>(load.first) + load.words - 1;
        const int last = static_cast<int>(std::min<std::uint64_t>(end, kMemorySize - 1));
        text += Counted(load.words, "word", "words") + " at " + OctalText(load.first);
        if (last != load.first)
            text += '-' + OctalText(last);
    }
    text += ", " + Counted(load.complaints, "complaint", "complaints");
    text += ", " + Counted(load.warnings, "warning", "warnings");
    // The location counter carries on from the last file, which a student rarely expects.
    if (load.words != 0 && load.first != 0)
        text += "; to load at 000: Reload (F5), or Reset Assembler and Open";
    return text;
}

}  // namespace torvex
