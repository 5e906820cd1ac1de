// A random program: every word of memory drawn at random, which gives every opcode, indirect
// words, skips, jumps that loop and HLTs, and an address to start from.
#pragma once

#include <array>
#include <random>

#include "words/Word.h"

namespace torvex::test {

struct RandomProgram {
    std::array<int, kMemorySize> words{};
    int start = 0;
};

inline RandomProgram DrawProgram(std::mt19937& random) {
    RandomProgram program;
    for (int& word : program.words)
        word = static_cast<int>(random() % 256);
    program.start = static_cast<int>(random() % 256);
    return program;
}

}  // namespace torvex::test
