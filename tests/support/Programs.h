// Small programs that tests and the pictures in docs/ load alike.
#pragma once

namespace torvex::test {

// The README's first example: 5 + 7, left in AC.
inline constexpr char kSumSource[] =
    "/ SUM.ASM: add two numbers\n"
    "START,  CLA\n"
    "        TAD A\n"
    "        TAD B\n"
    "        HLT\n"
    "A,      5\n"
    "B,      7\n";

}  // namespace torvex::test
