// Source lines per second through AssembleLine: many small files each into a fresh
// assembler, and one very long file into one assembler, reports and all, whose cost must grow
// linearly with its lines.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "assembler/Assembler.h"

namespace {

using Lines = std::vector<std::string>;

// A 64-bit linear congruential generator, its modulus being the wrap-around of unsigned
// arithmetic. A given seed yields the same sequence on every run, which the standard library's
// distributions do not promise across implementations.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    // Gives 0 to n - 1, and n must be positive. The shift drops the low bits, which repeat with
    // short periods under a power-of-two modulus, and keeps the upper 31.
    int Below(int n) {
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(n));
    }

private:
    std::uint64_t state_;
};

// Generate draws from these three tables with the literal bounds 6, 8 and 12. A bound must change
// with its table: too large reads past the end, too small leaves entries unused.
const char* const kMemoryReference[] = {"AND", "TAD", "ISZ", "DCA", "JMS", "JMP"};
const char* const kInputOutput[] = {"SKF", "KRS", "RKF", "KRB", "SDF", "LDS", "RDF", "LDB"};
const char* const kOperate[] = {"NOP",     "IAC",     "RAL", "CMA", "cma,iac", "CLA",
                                "CLA,IAC", "CMA,CLA", "HLT", "RAR", "SMA",     "SZA,SMA"};

// A plausible program: every fourth line has a label, used before it is defined (forward
// references) and after (backward ones), with every statement and operand form mixed in.
Lines Generate(int lines, std::uint64_t seed) {
    Random rnd(seed);
    Lines out;
    out.reserve(static_cast<std::size_t>(lines));
    auto label = [](int i) {
        std::string name = "L";
        return name.append(std::to_string(i));
    };
    for (int i = 0; i < lines; ++i) {
        std::string line = i % 4 == 0 ? label(i) + ",\t" : "\t";
        const int forward = (i / 4 + 1 + rnd.Below(3)) * 4;  // defined a few lines on
        const int backward = (i / 4) * 4;                    // defined already
        // Drawn on every line, even where the case below has no use for it. Adding, removing or
        // moving a draw changes all the text that follows for the same seed, and so makes timings
        // incomparable with earlier ones.
        const char* mri = kMemoryReference[rnd.Below(6)];
        switch (rnd.Below(16)) {
            case 0:
                line += std::string(mri) + " " + label(forward);
                break;
            case 1:
                line += std::string(mri) + " I " + label(backward);
                break;
            case 2:
                line += std::string(mri) + " .-" + std::to_string(rnd.Below(4));
                break;
            case 3:
                line += std::string(mri) + " I .+" + std::to_string(rnd.Below(4));
                break;
            case 4:
                line += std::string(mri) + " \"'A'\"  / character literal";
                break;
            case 5:
                // The bound is octal, so this is 0 to 255, written in decimal; the bare numbers of
                // case 10 run from 0 to 511 in the same way.
                line += std::string(mri) + " " + std::to_string(rnd.Below(0400));
                break;
            case 6:
                line +=
                    std::string(kInputOutput[rnd.Below(8)]) + " " + std::to_string(rnd.Below(2));
                break;
            case 7:
                line += std::string(kInputOutput[rnd.Below(8)]) + " .+3";
                break;
            case 8:
                line += kOperate[rnd.Below(12)];
                break;
            case 9:
                line += kOperate[rnd.Below(12)] + std::string("\t/ operate");
                break;
            case 10:
                line += std::to_string(rnd.Below(01000));
                break;
            case 11:
                line += label(forward) + "   / whole value, completed later";
                break;
            case 12:
                line += label(backward);
                break;
            case 13:
                line += ".-" + std::to_string(rnd.Below(8));
                break;
            case 14:
                line += "'HELLO, WORLD'";
                break;
            default:
                // Assigns instead of appending, so a label due on this line is dropped with the
                // rest, and references to it have no definition in the file.
                line = "/ a comment line, " + std::to_string(i);
                break;
        }
        out.push_back(std::move(line));
    }
    return out;
}

void BM_FreshAssemblerPerFile(benchmark::State& state) {
    constexpr int kFiles = 4000, kLinesPerFile = 250;
    std::vector<Lines> files;
    // All the text is made before the timed loop. Seeds 1 to 4000 give each file its own sequence.
    for (int f = 0; f < kFiles; ++f)
        files.push_back(Generate(kLinesPerFile, static_cast<std::uint64_t>(f) + 1));
    std::size_t reportBytes = 0;
    for (auto _ : state) {
        for (const Lines& file : files) {
            // Built inside the timed loop, so the cost of setting up an assembler and its memory
            // is part of each file's time.
            torvex::Memory memory{};
            torvex::Assembler assembler(memory);
            for (const std::string& line : file)
                assembler.AssembleLine(line);
            // Adds up over all iterations, hence the division by their number below. Asking for
            // the report here puts its cost into the timing.
            reportBytes += assembler.LoadErrors().size();
            benchmark::DoNotOptimize(memory);
        }
    }
    // The value is the lines of one iteration, 4000 x 250 = 1000000; the library multiplies it by
    // the iterations and divides by the time. An iteration of 500 ms gives 2000000 lines a second.
    state.counters["lines_per_s"] = benchmark::Counter(
        double(kFiles) * kLinesPerFile, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["report_bytes_per_file"] =
        double(reportBytes) / double(state.iterations()) / kFiles;
}
BENCHMARK(BM_FreshAssemblerPerFile)->Unit(benchmark::kMillisecond);

// The tables fill after 255 labels and 255 forward references; from then on every label and
// every new forward reference is reported, so LoadErrors grows with the file.
void BM_OneLongFile(benchmark::State& state) {
    // Static, because the function is entered again for each size and should generate the text
    // once. Its length must be at least the largest Arg below, as the loop indexes it without a
    // check.
    static const Lines lines = Generate(1'000'000, 42);
    const auto n = static_cast<std::size_t>(state.range(0));
    std::size_t reportBytes = 0;
    for (auto _ : state) {
        // New in each iteration, so that every pass starts with empty tables and meets the same
        // lines.
        torvex::Memory memory{};
        torvex::Assembler assembler(memory);
        for (std::size_t i = 0; i < n; ++i)
            assembler.AssembleLine(lines[i]);
        // Assigned, not summed: each iteration assembles the same first n lines, so the last
        // report's size stands for all.
        reportBytes = assembler.LoadErrors().size();
        benchmark::DoNotOptimize(memory);
    }
    state.counters["lines_per_s"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["report_bytes"] = double(reportBytes);
    // Gives the library the n against which it fits the times for Complexity.
    state.SetComplexityN(static_cast<benchmark::IterationCount>(n));
}
// Each size doubles the one before, so with linear cost the time doubles too and lines_per_s stays
// level. A falling rate, or a large RMS beside the fitted O(N) coefficient, points to cost growing
// faster than the lines.
BENCHMARK(BM_OneLongFile)
    ->Arg(125'000)
    ->Arg(250'000)
    ->Arg(500'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
