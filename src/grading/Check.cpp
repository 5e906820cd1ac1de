/*
 * Runs the cases read from a case file against a loaded program and gathers one line for each,
 * with a summary tallied from the same results. Power-ons are made once per seed and handed to a
 * single CaseRunner, which keeps its own start machines by the same seeds. A read error ends the
 * check before anything runs.
 */
#include "grading/Check.h"

#include <unordered_map>

#include "grading/Tally.h"

namespace torvex::grading {

Options CheckOptions() {
    Options options;
    options.run = true;
    return options;
}

CheckResult RunCheck(const CaseFileRead& read, const Assembler& assembler,
                     const LoadedProgram& program) {
    CheckResult check;
    if (!read.error.empty()) {
        check.error = read.error;
        return check;
    }
    // This line comes before the cases, so with complaints the line of case i is at i + 1.
    if (program.complaints > 0)
        check.lines.push_back({CountsText(program.complaints, 0), CaseOutcome::kPass, -1});
    Memory memory;
    memory.Assign(program.machine.memory);
    const AssembledProgram assembled{assembler, memory, program.stored};
    Targets targets;
    CaseRunner runner(assembled, targets);
    std::unordered_map<std::uint64_t, PowerOn> poweredOn;  // by seed
    std::vector<CaseResult> results;
    results.reserve(read.cases.size());
    for (const TestCase& test : read.cases) {
        const PowerOn* start = nullptr;
        if (test.options.fill == Fill::kRandom) {
            // The case's own seed wins, then the load's, then 0.
            const std::uint64_t seed = test.options.seed.value_or(program.seed.value_or(0));
            const auto [at, added] = poweredOn.try_emplace(seed);
            if (added)
                at->second = PowerOnFrom(seed);
            start = &at->second;
        }
        CaseResult result = runner.Run(test.name, test.options, start, false);
        // Built while result is whole; it is moved into results further down.
        CheckLine line{CaseLine(result.outcome, test.name, result.message), result.outcome, -1};
        for (const ExpectationResult& expectation : result.expectations) {
            if (!expectation.ok()) {
                line.address = expectation.address;
                break;
            }
        }
        check.lines.push_back(std::move(line));
        results.push_back(std::move(result));
    }
    Tally tally;
    tally.Add(results, false, program.complaints > 0);
    check.summary = tally.Text();
    check.summary.pop_back();  // the line end
    return check;
}

std::string CaseFileBeside(const std::string& source) {
    // Only a dot after the last slash counts: src.v2/loop gives src.v2/loop.cases, and a/loop.asm
    // gives a/loop.cases.
    const std::size_t slash = source.find_last_of('/');
    const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = source.find_last_of('.');
    // A name that begins with its only dot (.hidden) has no extension.
    const bool extension = dot != std::string::npos && dot > name;
    return (extension ? source.substr(0, dot) : source) + ".cases";
}

}  // namespace torvex::grading
