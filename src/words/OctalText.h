// Words written as three octal digits: the memory image, listings and the assembler's reports.
#pragma once

#include <string>

namespace torvex {

// The low 8 bits of value as exactly three octal digits: 0 -> "000", 255 -> "377".
std::string OctalText(int value);

// Writes the three digits of OctalText into out without allocating.
void OctalText(int value, char out[3]);

}  // namespace torvex
