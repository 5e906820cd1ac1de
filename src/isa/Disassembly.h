// A memory word as the memory window shows it: the instruction it is, with the address it
// refers to.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace torvex {

// The word at address as an instruction. Every word is one: no code is invalid here, so data
// shows as the instruction it would be (the word 005 at 020 is "AND 025").
//   memory reference  "TAD 004", "TAD I 013": the address formed on the word's own page, as
//                     fetch forms it (for I, the address of the pointer);
//                     "TAD A (004)", "JMP I PB (012)" when labelAt gives a name for it;
//   input-output      as InstructionName names it: "KRB 1", "IOT";
//   operate           as InstructionName names it: "CLA,IAC", "NOP", "OPR".
// labelAt(address) gives the label standing at an address, or an empty text; without it no
// labels are shown.
std::string Disassemble(int address, int word,
                        const std::function<std::string_view(int address)>& labelAt = {});

}  // namespace torvex
