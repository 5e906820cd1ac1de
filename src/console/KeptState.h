// The panel's machine as text to keep it by, and read back: a browser keeps it in its storage
// so that a reload or a crash loses nothing. It holds the 256 words, the registers, the
// instruction register, the opcode lamps, the major state and the last one performed, the
// latching switches (the data switches, SINGLE/CONT, SLOW/FAST), the breakpoints and the
// power-on seed. The history of step back and the assembler's tables are not kept.
#pragma once

#include <string>
#include <string_view>

#include "console/Console.h"

namespace torvex::console {

// The first line of every kept state, then the version it was written in. A state of another
// version is refused, never read in part.
constexpr std::string_view kKeptStateHeading = "Torvex state";
constexpr int kKeptStateVersion = 1;

std::string WriteKeptState(const Console& console);
// Puts the machine back as text says, stopped; false, with nothing changed, where text is not
// a whole state of this version (a line missing, a value out of range, a wrong check sum).
bool ReadKeptState(std::string_view text, Console& console);

}  // namespace torvex::console
