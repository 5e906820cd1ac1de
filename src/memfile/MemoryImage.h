// The memory image file: 256 lines, line n the word at address n as OctalText, each ended by
// CR LF; 1280 bytes, no header. It is itself valid assembler input.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "words/Memory.h"

namespace torvex::memfile {

constexpr std::size_t kImageLineSize = 5;  // three digits, CR, LF
constexpr std::size_t kImageSize = kMemorySize * kImageLineSize;

std::string MemoryImageText(const Memory& memory);

// Whether content is itself a memory image: exactly 256 lines of three octal digits, the first
// 0 to 3. Lines may end at CR LF, CR or LF, as the source reader takes them, so an image whose
// line ends were converted still counts; the last line may lack its line end.
bool IsMemoryImage(std::string_view content);

}  // namespace torvex::memfile
