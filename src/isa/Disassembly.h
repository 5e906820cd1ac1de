// A memory word read as the instruction it would be: what the memory window shows beside it.
#pragma once

#include <functional>
#include <string>

namespace torvex {

// The name of a label standing at address, or empty.
using LabelAt = std::function<std::string(int address)>;

// A memory reference with the effective address it forms on the word's own page, and the label
// there if there is one: "TAD 004", "TAD I 013", "TAD A (004)". Operate and input-output words
// as InstructionName names them (as the trace does): "CLA,IAC", "KRB 1".
std::string Disassemble(int address, int word, const LabelAt& labelAt);

}  // namespace torvex
