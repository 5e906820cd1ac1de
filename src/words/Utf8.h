// UTF-8 as the system's bytes hold it: file names, source lines and names need not be valid
// UTF-8, and each place that shows them as text decides what becomes of a byte that is not.
#pragma once

#include <cstddef>
#include <string_view>

namespace torvex {

// The length of the valid UTF-8 sequence at the start of bytes (not empty), or 0: no overlong
// forms, no surrogates, nothing above U+10FFFF.
std::size_t Utf8SequenceLength(std::string_view bytes);

// Whether bytes (not empty) begin a valid UTF-8 sequence and end before it does: the bytes that
// follow may finish it.
bool Utf8SequenceCutShort(std::string_view bytes);

}  // namespace torvex
