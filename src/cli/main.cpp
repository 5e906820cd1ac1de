// torvex-asm: assembles a source file as the emulator's File > Open does, and can list it,
// show how to key it in, run it and trace the run, for checking and grading without the panel.
#include <cstdio>
#include <iostream>
#include <span>
#include <string>

#include "assembler/Assembler.h"
#include "cli/Keys.h"
#include "cli/Listing.h"
#include "cli/Options.h"
#include "cli/Run.h"
#include "cli/SourceAssembly.h"
#include "cli/Trace.h"
#include "memfile/SaveMemoryImage.h"
#include "processor/Processor.h"

namespace {

using namespace torvex;
using namespace torvex::cli;

constexpr int kSuccess = 0;
constexpr int kReported = 1;
constexpr int kFailure = 2;
constexpr int kLimitReached = 3;

void PrintReports(const std::string& file, const SourceAssembly& source) {
    for (const Report& report : source.reports)
        std::cerr << file << ':' << report.line << ": " << report.message << "\n    "
                  << report.source << '\n';
}

RunResult RunAndPrint(Processor& processor, const Options& options) {
    processor.MA.SetValue(0);
    processor.MB.SetValue(0);
    processor.AC.SetValue(0);
    processor.LoadAddress(options.start);
    StateObserver trace;
    if (options.trace) {
        trace = [&processor] { std::cout << TraceLine(processor) << '\n'; };
    }
    const RunResult result = RunProgram(processor, options.maxInstructions, trace);
    std::cout << RegisterText(processor) << '\n'
              << "instructions=" << result.instructions
              << " halted=" << (result.halted ? "yes" : "no") << '\n';
    return result;
}

int Main(const Options& options) {
    // A newly started window, with every word the file does not write at 0.
    Processor processor;
    Assembler assembler(processor.memory);
    const SourceAssembly source = AssembleSource(assembler, options.input, options.listing);
    PrintReports(options.input, source);
    if (!source.read.opened || !source.read.status.ok()) {
        std::cerr << "torvex-asm: " << options.input << ": " << source.read.status.Text() << '\n';
        return kFailure;
    }

    if (options.listing)
        std::cout << Listing(source, processor.memory, assembler);
    if (options.keys)
        std::cout << KeyingSequence(processor.memory, source.lastStored);
    RunResult run;
    if (options.run)
        run = RunAndPrint(processor, options);
    std::cout.flush();

    if (!options.image.empty()) {
        const fileio::Status saved = memfile::SaveMemoryImage(options.image, processor.memory);
        if (!saved.ok()) {
            std::cerr << "torvex-asm: " << options.image << ": " << saved.Text() << '\n';
            return kFailure;
        }
    }
    if (options.run && !run.halted)
        return kLimitReached;
    return source.reports.empty() ? kSuccess : kReported;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    const ParsedOptions parsed =
        ParseOptions(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)));
    if (!parsed.options) {
        std::cerr << "torvex-asm: " << parsed.error << "\nTry 'torvex-asm --help'.\n";
        return kFailure;
    }
    if (parsed.options->help) {
        std::cout << UsageText();
        return kSuccess;
    }
    return Main(*parsed.options);
}
