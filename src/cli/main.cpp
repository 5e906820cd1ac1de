// torvex-asm: assembles source files as the emulator's File > Open does, and can list them,
// show how to key them in, run them, trace the run and check the result, for checking and
// grading without the panel.
#include <unistd.h>

#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "assembler/Assembler.h"
#include "cli/Grader.h"
#include "cli/Image.h"
#include "cli/Json.h"
#include "cli/Keys.h"
#include "cli/Listing.h"
#include "cli/Output.h"
#include "cli/Reports.h"
#include "cli/Session.h"
#include "cli/Trace.h"
#include "cli/Usage.h"
#include "cli/VisibleText.h"
#include "grading/Grading.h"
#include "grading/OptionTable.h"
#include "grading/Options.h"
#include "grading/Run.h"
#include "processor/Processor.h"

namespace {

using namespace torvex;
using namespace torvex::cli;
using namespace torvex::grading;

// What the work found out, collected flag by flag and turned into one exit status at the end. The
// flags do not exclude each other: a run can reach its limit and fail an expectation too.
struct Outcome {
    bool failed = false;  // status 2: the work could not be done
    bool expectationFailed = false;
    bool limitReached = false;
    bool reported = false;

    // The first test that holds decides, so the order is the ranking: with limitReached and
    // reported both set, the result is kLimitReached, and a failed expectation would hide both.
    int Status() const {
        if (failed)
            return kFailure;
        if (expectationFailed)
            return kExpectationFailed;
        if (limitReached)
            return kLimitReached;
        return reported ? kReported : kSuccess;
    }
};

// Runs the machine from its start and prints its registers and counts to out. A null out, as with
// --json, silences both the trace and the summary, so that no plain text gets in among the JSON;
// the result is returned either way.
RunResult RunAndPrint(Processor& processor, const Options& options, Output* out) {
    StateObserver trace;
    if (options.trace && out != nullptr)
        trace = [&processor, out] { *out << TraceLine(processor) << '\n'; };
    const RunResult result = RunFromStart(processor, options, trace);
    if (out != nullptr)
        *out << RegisterText(processor) << "\ninstructions=" << result.instructions
             << " halted=" << (result.halted ? "yes" : "no")
             << (result.breakpoint ? " stopped=breakpoint" : "") << '\n';
    return result;
}

// One pass over the sources without grading. Run prepares memory and reports, Work does the steps,
// and outcome_ collects what becomes the exit status. The options and both outputs are held by
// reference and must outlive the object.
class Program {
public:
    Program(const Options& options, Output& out, Output& err)
        : options_(options), out_(out), err_(err) {}

    int Run() {
        // Asked before any source is read, so a refused -o ends with nothing assembled, listed or
        // written.
        if (!options_.image.empty()) {
            const std::string refusal =
                OutputFileRefusal("-o", options_.image, options_.inputs, "the source ",
                                  options_.json ? "--json" : "");
            if (!refusal.empty()) {
                err_ << "torvex-asm: " << refusal << '\n';
                return kFailure;
            }
        }
        // Memory is filled before the assembly, which then stores its words over the fill; the
        // other way round the program would be lost.
        if (options_.fill == Fill::kRandom) {
            // Exactly the panel's power-on; the seed is told so that it can be repeated.
            seed_ = options_.seed.value_or(RandomSource::ClockSeed());
            processor_.PowerOn(seed_);
            // A seed the user gave needs no telling, and with --json the seed goes into the
            // object.
            if (!options_.seed && !options_.json)
                err_ << "torvex-asm: --fill random: memory from --seed " << seed_ << '\n';
        }
        // The choice made here is the one FinishJson relies on when it casts reports_ back to
        // JsonReports.
        if (options_.json)
            reports_ = std::make_unique<JsonReports>(out_, options_.inputs);
        else
            reports_ = std::make_unique<TextReports>(err_, options_.inputs);

        // The JSON object always holds the warnings; the text reports only with -W.
        Session session(assembler_, processor_.memory, options_.inputs, *reports_,
                        options_.warnings || options_.json);
        Work(session);
        // Settled after Work, however early that returned, and before FinishJson, which puts the
        // status into the object. With --strict a single warning is enough.
        outcome_.reported = reports_->complaints > 0 || (options_.strict && reports_->warnings > 0);
        if (options_.json)
            FinishJson(session);
        // Worked out again here, because FinishJson can still set failed.
        return outcome_.Status();
    }

private:
    // Also with --json: whoever reads only the object's file still learns why on the terminal.
    void Fail(const std::string& message) {
        // The terminal gets the message with its control characters made visible, while error_
        // keeps the bytes as they are for the JSON object. Fail only records: a caller that has to
        // stop returns by itself.
        err_ << "torvex-asm: " << VisibleText(message) << '\n';
        error_ = message;
        outcome_.failed = true;
    }

    // The steps build on each other's memory: assemble, list, find targets, show keys, apply sets,
    // run, check, write the image. An early return skips the later ones, leaving run_ and
    // expectations_ empty and no image written; Run still finishes the JSON object.
    void Work(Session& session) {
        std::optional<ListingWriter> listing;
        if (options_.listing)
            listing.emplace(out_, processor_.memory, assembler_);
        const LineObserver onLine = [&](std::string_view source, int first, std::uint64_t words) {
            if (listing)
                listing->Line(source, first, words);
            // While a stream is being read, what a line produced is written out at once instead of
            // waiting in the buffers for the next line.
            if (session.ReadingStream()) {
                out_.Flush();
                err_.Flush();
            }
        };
        // A listing needs to hear of every line; without one, the observer is only needed for the
        // flushing of a stream.
        if (!session.Assemble(onLine,
                              listing ? Session::Told::kEveryLine : Session::Told::kStreamLines)) {
            Fail(options_.inputs[session.failedFile] + ": " + session.failure.Text());
            return;
        }
        // A copy taken before the sets and the run change memory, so that the JSON summary gets
        // the program as assembled beside the processor as it ended.
        assembled_ = processor_.memory;
        if (listing && !listing->Finish(session)) {
            Fail(listing->ErrorText());
            return;
        }
        // Names are resolved before anything is set or run: an unknown one ends the work while
        // memory is still as assembled.
        Targets targets;
        if (const std::string unknown = FindTargets(assembler_, options_, targets);
            !unknown.empty()) {
            Fail(unknown);
            return;
        }
        // Comes before the sets, so the keying sequence shows the assembled words and not the
        // values put over them.
        if (options_.keys)
            out_ << KeyingSequence(processor_.memory, session.lastStored);
        if (!options_.sets.empty()) {
            // The sets change a saved copy of the state; the processor sees them when LoadState
            // puts the whole state back, its other parts as they were.
            MachineState machine = processor_.SaveState();
            ApplySets(options_.sets, targets, machine.memory);
            processor_.LoadState(machine);
        }
        if (options_.run) {
            ApplyBreakpoints(assembler_, options_.breaks, processor_.breakpoints);
            run_ = RunAndPrint(processor_, options_, options_.json ? nullptr : &out_);
            // With neither a halt nor a breakpoint, what ended the run was a limit.
            outcome_.limitReached = !run_->halted && !run_->breakpoint;
        }
        // Done without --run too, on the state that assembly and the sets left. The loop goes on
        // after a failure, so each failed expectation gets its own line.
        expectations_ = CheckExpectations(options_.expectations, targets, processor_.SaveState());
        for (const ExpectationResult& result : expectations_) {
            if (result.ok())
                continue;
            outcome_.expectationFailed = true;
            if (!options_.json)
                err_ << VisibleText(FailureLine(result)) << '\n';
        }
        // Reached after a failed expectation or a limit as well, and the image holds memory as it
        // is after the run. Flushing first keeps the text so far ahead of the image should both
        // lead to the same place.
        if (!options_.image.empty()) {
            out_.Flush();
            err_.Flush();
            const fileio::Status saved = WriteImage(options_.image, processor_.memory);
            if (!saved.ok())
                Fail(options_.image + ": " + saved.Text());
        }
    }

    // Also called when Work stopped early; the summary then carries the error, and the run is
    // empty. Its status is the one known before writing, so a failure of Finish itself shows only
    // on the terminal and in the exit status.
    void FinishJson(const Session& session) {
        const JsonSummary summary{.session = session,
                                  .assembler = assembler_,
                                  .assembled = assembled_,
                                  .randomFill = options_.fill == Fill::kRandom,
                                  .seed = seed_,
                                  .processor = processor_,
                                  .run = run_,
                                  .expectations = expectations_,
                                  .error = error_,
                                  .status = outcome_.Status(),
                                  .graded = false,
                                  .cases = {}};
        auto& json = static_cast<JsonReports&>(*reports_);
        if (!json.Finish(summary)) {
            outcome_.failed = true;
            err_ << "torvex-asm: " << json.HeldErrorText() << '\n';
        }
    }

    const Options& options_;
    Output& out_;
    Output& err_;
    // Declared before assembler_, which is built on this processor's memory; members are
    // constructed in the order of their declaration.
    Processor processor_;  // a newly started window: every word the files do not write at 0
    Assembler assembler_{processor_.memory};
    Memory assembled_{};
    std::uint64_t seed_ = 0;
    std::unique_ptr<ReportSink> reports_;
    std::optional<RunResult> run_;
    std::vector<ExpectationResult> expectations_;
    std::string error_;
    Outcome outcome_;
};

// Chooses the one job to do. Help and version are answered before the rest, so other options
// beside them have no effect, and grading takes the place of Program when there are cases or
// options.each is set.
int Main(std::span<const char* const> args, Output& out, Output& err) {
    const ParsedOptions parsed = ParseOptions(args);
    if (!parsed.options) {
        err << "torvex-asm: " << VisibleText(parsed.error) << "\nTry 'torvex-asm --help'.\n";
        return kFailure;
    }
    const Options& options = *parsed.options;
    if (options.help) {
        out << UsageText();
        return kSuccess;
    }
    if (options.version) {
        out << VersionText();
        return kSuccess;
    }
    // --cases implies --run, so this is an --expect with nothing that runs.
    if (!options.run && !options.expectations.empty() && !options.json)
        err << "torvex-asm: --expect without --run: the values are checked after assembly, "
               "without a run\n";
    if (!options.cases.empty() || options.each)
        return Grade(options, out, err);
    return Program(options, out, err).Run();
}

// The end of the output is checked like any write: a full disk or a closed pipe is status 2.
int CheckWritten(int status, Output& out, Output& err) {
    // A failed write replaces whatever status the work gave, since a success would vouch for
    // output that is incomplete. The message goes to err before err is flushed in its turn.
    if (!out.Flush()) {
        err << "torvex-asm: write error on standard output: " << std::strerror(out.Error()) << '\n';
        status = kFailure;
    }
    // There is no other stream left to tell this on, so the status alone says it.
    if (!err.Flush())
        status = kFailure;
    return status;
}

}  // namespace

int main(int argc, char* argv[]) {
    Output out(STDOUT_FILENO);
    Output err(STDERR_FILENO);
    const int status =
        Main(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)), out, err);
    // Checked after Main has returned, when there is no more text to come and what is still
    // buffered can be written.
    return CheckWritten(status, out, err);
}
