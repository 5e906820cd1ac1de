// The name of an instruction word as a student would write it in a source file.
#pragma once

#include <string>

namespace torvex {

// "TAD I", "KRB 1", "CLA,IAC"; "IOT" for a select code without a mnemonic and "OPR" for the
// group-2 word without a micro-operation. Micro-operations are joined by "," where the joined
// name is a mnemonic, and by "+" where it is not ("CLA+RAL", "SZA+HLT"): written with commas,
// such a combination would be read as a name and store 000.
std::string InstructionName(int word);

// For a word whose name a source cannot use as it stands (a combination without a mnemonic,
// "IOT", "OPR"): "CLA+RAL has no mnemonic: a source writes it as the number 352". Empty for
// every other word.
std::string NoMnemonicNote(int word);

}  // namespace torvex
