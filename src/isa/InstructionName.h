// The name of an instruction word as a student would write it in a source file.
#pragma once

#include <string>

namespace torvex {

// "TAD I", "KRB 1", "CLA,IAC", "SZA,HLT"; "IOT" for a select code without a mnemonic and
// "OPR" for the group-2 word without a micro-operation.
std::string InstructionName(int word);

}  // namespace torvex
