// What a save did, in a line: "Saved the memory image over call.asm; the source is kept as
// call.asm~".
#pragma once

#include <string>
#include <string_view>

namespace torvex {

// file is the name saved to, without its folder; keptSource, whether the file it replaced was
// kept as file~.
std::string SaveNote(std::string_view file, bool keptSource);

}  // namespace torvex
