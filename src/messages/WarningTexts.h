// The texts of the warnings: what a line assembled to when that is almost certainly not what
// its writer meant.
#pragma once

#include <string>
#include <string_view>

#include "assembler/Assembler.h"

namespace torvex {

// The warning for a note of the assembler.
std::string NoteMessage(const Note& note);

// A reference still pending after the last file: the word at address keeps word, its bare code.
// wholeValue: the name is a statement of its own (not an operand), so a name one edit from a
// mnemonic is asked about: "TDA is never defined; did you mean TAD?".
std::string NeverDefinedMessage(std::string_view name, int address, int word, bool wholeValue);

// A load whose first word, at first, is not at PC: "PC is 007: LOAD ADDR 000 to run from the
// start".
std::string StartMessage(int pc, int first);

}  // namespace torvex
