// Performs N major states of the benchmarks' loop program, with the history recording them
// ("history") or not: run under valgrind --tool=callgrind with two values of N, the difference
// of the instruction counts over the difference of N is the instructions a major state costs.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "LoopProgram.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: count_states N [history]\n");
        return 2;
    }
    const long states = std::strtol(argv[1], nullptr, 10);
    torvex::Processor p;
    torvex::History history;
    if (argc > 2 && std::strcmp(argv[2], "history") == 0)
        p.AttachHistory(&history);
    torvex::bench::LoadLoop(p);
    p.Start();
    for (long i = 0; i < states; ++i)
        p.Timer2_Timer();
    std::printf("AC=%d\n", p.AC.GetValue());
    return 0;
}
