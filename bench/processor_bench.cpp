// Major states per second of the headless core running a loop program, no view attached.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "processor/Processor.h"

// Counts every allocation, so the benchmark can show that a major state makes none.
static std::atomic<long> g_allocations{0};

// The replacements pair malloc with free, which GCC cannot see across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// A loop that touches every kind of major state: direct and indirect memory references,
// a skip and an operate instruction.
//   0: TAD 10     4: ISZ 12
//   1: TAD I 11   5: JMP 0
//   2: DCA 13     6: JMP 0
//   3: CMA,IAC
void LoadLoop(torvex::Processor& p) {
    p.memory = {};
    const int program[] = {32 + 10, 32 + 16 + 11, 96 + 13, 229, 64 + 12, 160, 160};
    for (int i = 0; i < 7; ++i)
        p.memory.Store(i, program[i]);
    p.memory.Store(10, 3);
    p.memory.Store(11, 14);
    p.memory.Store(14, 5);
    p.PC.SetValue(0);
}

void BM_MajorStates(benchmark::State& state) {
    torvex::Processor p;
    LoadLoop(p);
    p.Start();
    const long before = g_allocations.load();
    for (auto _ : state) {
        p.Timer2_Timer();
    }
    benchmark::DoNotOptimize(p.AC.GetValue());
    state.counters["allocations_per_state"] = static_cast<double>(g_allocations.load() - before) /
                                              static_cast<double>(state.iterations());
    state.counters["major_states_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MajorStates);

}  // namespace
