// Major states per second of the headless core running a loop program, no view attached,
// with and without the history recording each state.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "LoopProgram.h"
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

// With history, every state is recorded as the panel records it; without, nothing is.
void MajorStates(benchmark::State& state, bool recorded) {
    torvex::Processor p;
    torvex::History history;
    if (recorded)
        p.AttachHistory(&history);
    torvex::bench::LoadLoop(p);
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
void BM_MajorStates(benchmark::State& state) {
    MajorStates(state, false);
}
BENCHMARK(BM_MajorStates);

void BM_MajorStatesWithHistory(benchmark::State& state) {
    MajorStates(state, true);
}
BENCHMARK(BM_MajorStatesWithHistory);

}  // namespace
