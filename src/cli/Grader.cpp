#include "cli/Grader.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "assembler/Assembler.h"
#include "assembler/KeptReports.h"
#include "cli/Image.h"
#include "cli/Json.h"
#include "cli/Reports.h"
#include "cli/Session.h"
#include "cli/ToolReports.h"
#include "cli/VisibleText.h"
#include "grading/CaseFile.h"
#include "grading/CaseRun.h"
#include "grading/OptionTable.h"
#include "grading/Tally.h"
#include "processor/Processor.h"
#include "processor/RandomSource.h"

namespace torvex::cli {

using grading::AssembledProgram;
using grading::CaseFileRead;
using grading::CaseLine;
using grading::CaseOutcome;
using grading::CaseResult;
using grading::CaseRunner;
using grading::CountsText;
using grading::Fill;
using grading::kExpectationFailed;
using grading::kFailure;
using grading::kReported;
using grading::kSuccess;
using grading::Options;
using grading::OutcomeWord;
using grading::PowerOn;
using grading::PowerOnFrom;
using grading::ReadCaseFile;
using grading::ReportFormat;
using grading::Tally;
using grading::Targets;
using grading::TestCase;

namespace {

// Passes the reports on, and keeps the complaints' text, as standard error shows them, for a
// report that shows them: the first of them whole, then how many more there were.
class KeptComplaints final : public ReportSink {
public:
    KeptComplaints(ReportSink& to, std::span<const std::string> files) : to_(to), files_(files) {}

    void Complaint(const Place& place, std::string_view message) override {
        ++complaints;
        to_.Complaint(place, message);
        if (complaints > kKeptReports || text_.size() >= kKeptReportBytes) {
            ++omitted_;
            return;
        }
        std::string cut;
        text_ += files_[place.file] + ':' + std::to_string(place.line) + ": " +
                 std::string(message) + "\n    " + std::string(ShownLine(place, cut)) + '\n';
    }
    void Warning(const Place& place, std::string_view message) override {
        ++warnings;
        to_.Warning(place, message);
    }

    // program: the files as the command line to list them all names them.
    std::string Text(std::string_view program) const {
        if (omitted_ == 0)
            return text_;
        return text_ + OmittedReportsLine(omitted_, program) + '\n';
    }

private:
    ReportSink& to_;
    std::span<const std::string> files_;
    std::string text_;
    std::uint64_t omitted_ = 0;
};

// The exit status of one program, or of them all: I/O first, then cases, then complaints.
struct Verdict {
    bool failed = false, caseFailed = false, reported = false;

    int Code() const {
        if (failed)
            return kFailure;
        if (caseFailed)
            return kExpectationFailed;
        return reported ? kReported : kSuccess;
    }
    void Add(const Verdict& other) {
        failed |= other.failed;
        caseFailed |= other.caseFailed;
        reported |= other.reported;
    }
};

class Grader {
public:
    Grader(const Options& options, Output& out, Output& err)
        : options_(options), out_(out), err_(err) {}

    int Run() {
        if (!ReadCases())
            return kFailure;
        FindInputs();
        for (const TestCase& test : cases_)
            visibleNames_.push_back(VisibleText(test.name));
        FindLastOfEachPowerOn();
        if (!options_.reportFile.empty()) {
            std::vector<std::string> read = inputs_;
            read.push_back(options_.cases);
            const std::string refusal =
                OutputFileRefusal("--report-file", options_.reportFile, read, "",
                                  options_.json ? "--json" : "the text lines");
            if (!refusal.empty()) {
                err_ << "torvex-asm: " << refusal << '\n';
                return kFailure;
            }
        }
        report_ = MakeToolReport(options_.report);
        textLines_ = !options_.json && (!report_ || !options_.reportFile.empty());
        if (options_.json && options_.each)
            out_ << "{\"numbers\":\"decimal\",\"programs\":[";
        if (options_.each) {
            for (std::size_t file = 0; file < inputs_.size(); ++file)
                Program(std::span(inputs_).subspan(file, 1), file + 1 == inputs_.size());
        } else {
            Program(inputs_, true);
        }
        if (options_.json && options_.each) {
            // The object says how the report went: it is written before the object closes.
            if (report_)
                WriteReport();
            out_ << "],\"summary\":" << JsonTally();
            if (!reportError_.empty())
                out_ << ',' << JsonTextMember("error", reportError_);
            out_ << ",\"status\":" << status_.Code() << "}\n";
        } else if (textLines_ && options_.each) {
            out_ << tally_.Text();
        }
        // Without --each the program's object is the whole output, and Program wrote it.
        if (report_ && !options_.json)
            WriteReport();
        return status_.Code();
    }

private:
    bool ReadCases() {
        if (options_.cases.empty()) {
            // Without a case file the command line is the one case, when it runs or checks.
            if (options_.run || !options_.expectations.empty())
                cases_.push_back({"", 0, options_});
            return true;
        }
        Options base = options_;
        base.inputs.clear();  // each case holds a copy
        CaseFileRead read = ReadCaseFile(options_.cases, base);
        if (!read.error.empty()) {
            err_ << (read.line > 0 ? "" : "torvex-asm: ") << VisibleText(read.error) << '\n';
            return false;
        }
        cases_ = std::move(read.cases);
        return true;
    }

    // The sources: with --each, a folder named stands for every source in it, *.asm and
    // *.ASM in the order of their names, so that a shell's glob skips none.
    void FindInputs() {
        for (const std::string& input : options_.inputs) {
            struct stat status {};
            if (!options_.each || ::stat(input.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
                inputs_.push_back(input);
                continue;
            }
            std::vector<std::string> names;
            if (DIR* folder = ::opendir(input.c_str())) {
                while (const dirent* entry = ::readdir(folder)) {
                    const std::string_view name = entry->d_name;
                    if (name.size() > 4 && (name.ends_with(".asm") || name.ends_with(".ASM")))
                        names.emplace_back(name);
                }
                ::closedir(folder);
            } else {
                inputs_.push_back(input);  // reported as the file it cannot be read as
                continue;
            }
            std::ranges::sort(names);
            const std::string folder = input.ends_with('/') ? input : input + '/';
            for (const std::string& name : names)
                inputs_.push_back(folder + name);
        }
    }

    // The seed of every random fill that names none: one for the whole grading, so that
    // every program starts from the same memory.
    std::uint64_t Seed(const Options& options) {
        if (options.seed)
            return *options.seed;
        if (!clockSeed_) {
            clockSeed_ = RandomSource::ClockSeed();
            if (!options_.json)
                err_ << "torvex-asm: --fill random: memory from --seed " << *clockSeed_ << '\n';
        }
        return *clockSeed_;
    }

    // The machine as the power-on the options ask for left it; null for zero fill.
    const PowerOn* PoweredOn(const Options& options) {
        if (options.fill != Fill::kRandom)
            return nullptr;
        const std::uint64_t seed = Seed(options);
        const auto [at, added] = poweredOn_.try_emplace(seed);
        if (added)
            at->second = PowerOnFrom(seed);
        return &at->second;
    }

    // For each case, whether it is the last to start from its power-on, so that what was made
    // for that power-on goes once it has run: the cases of a file may each name a seed of
    // their own. A fill from the clock's seed is told apart from one that names it, which at
    // worst makes that power-on twice.
    void FindLastOfEachPowerOn() {
        std::set<std::pair<bool, std::uint64_t>> later;
        lastOfPowerOn_.assign(cases_.size(), false);
        for (std::size_t i = cases_.size(); i-- > 0;) {
            const Options& options = cases_[i].options;
            if (options.fill == Fill::kRandom)
                lastOfPowerOn_[i] =
                    later.emplace(options.seed.has_value(), options.seed.value_or(0)).second;
        }
    }

    // lastProgram: no program is graded after this one.
    void Program(std::span<const std::string> files, bool lastProgram) {
        ProgramResult result;
        for (const std::string& file : files)
            result.name += (result.name.empty() ? "" : " ") + file;
        const std::string prefix = options_.each ? VisibleText(result.name) + ": " : "";

        Memory memory;
        Assembler assembler(memory);
        std::unique_ptr<ReportSink> reports;
        if (options_.json) {
            if (programs_++ > 0)
                out_ << ',';
            reports = std::make_unique<JsonReports>(out_, files);
        } else {
            reports = std::make_unique<TextReports>(err_, files);
        }
        std::optional<KeptComplaints> kept;
        if (options_.report == ReportFormat::kJunit || options_.report == ReportFormat::kGradescope)
            kept.emplace(*reports, files);
        Session session(assembler, memory, files, kept ? static_cast<ReportSink&>(*kept) : *reports,
                        options_.warnings || options_.json);
        const bool read = session.Assemble(
            [&](std::string_view, int, std::uint64_t) {
                out_.Flush();
                err_.Flush();
            },
            Session::Told::kStreamLines,
            // A file of a class is a regular file: anything else may wait for ever, or act.
            options_.each ? fileio::SourceKind::kRegularFile : fileio::SourceKind::kAnyReadable);
        result.complaints = reports->complaints;
        if (kept)
            result.complaintsText = kept->Text(result.name);
        result.warnings = options_.warnings ? reports->warnings : 0;
        Verdict status;
        status.reported = result.complaints > 0 || (options_.strict && reports->warnings > 0);
        if (!read) {
            result.error = files[session.failedFile] + ": " + session.failure.Text();
            // A submission that cannot be read has failed its cases; one program that cannot
            // be read is the command's failure.
            (options_.each ? status.caseFailed : status.failed) = true;
            if (textLines_ && options_.each)
                out_ << prefix << "ERROR: " << session.failure.Text() << '\n';
            else if (!options_.each)
                err_ << "torvex-asm: " << VisibleText(result.error) << '\n';
        } else if (textLines_ && (result.complaints > 0 || result.warnings > 0 || cases_.empty())) {
            out_ << prefix << CountsText(result.complaints, result.warnings) << '\n';
        }

        grading::StoredWords stored{};
        for (int address = 0; address <= session.lastStored; ++address)
            stored[static_cast<std::size_t>(address)] =
                session.wordOrigins[static_cast<std::size_t>(address)].line != 0;
        const AssembledProgram program{assembler, memory, stored};
        CaseRunner runner(program, targets_);
        result.cases.reserve(cases_.size());
        for (std::size_t i = 0; i < cases_.size(); ++i) {
            const TestCase& test = cases_[i];
            CaseResult outcome;
            if (read) {
                const PowerOn* poweredOn = PoweredOn(test.options);
                outcome = runner.Run(test.name, test.options, poweredOn, lastOfPowerOn_[i]);
                // Made again for the next file, if there is one.
                if (lastOfPowerOn_[i] && lastProgram)
                    poweredOn_.erase(poweredOn->seed);
            } else {
                outcome.name = test.name;
                outcome.points = test.options.points;
                outcome.outcome = CaseOutcome::kError;
                outcome.message = result.error;
            }
            status.caseFailed |=
                outcome.outcome == CaseOutcome::kFail || outcome.outcome == CaseOutcome::kNoHalt;
            if (textLines_ && read) {
                out_ << prefix
                     << CaseLine(outcome.outcome, visibleNames_[i], VisibleText(outcome.message))
                     << '\n';
            }
            result.cases.push_back(std::move(outcome));
        }
        status_.Add(status);
        tally_.Add(result.cases, !result.error.empty(), status.reported);
        // Each file's lines are out as soon as it is graded, whatever the next one does.
        if (options_.each && textLines_)
            out_.Flush();
        if (report_)
            report_->Add(result);
        if (options_.json) {
            // Without --each this object is the whole output, so it says how the report went.
            if (report_ && !options_.each && !WriteReport()) {
                status.failed = true;
                if (result.error.empty())
                    result.error = reportError_;
            }
            FinishJson(static_cast<JsonReports&>(*reports), session, assembler, memory, result,
                       status);
        }
    }

    void FinishJson(JsonReports& json, const Session& session, const Assembler& assembler,
                    const Memory& memory, const ProgramResult& result, const Verdict& status) {
        const Processor none;  // no single run: the cases hold theirs
        const bool random = options_.fill == Fill::kRandom;
        const JsonSummary summary{.session = session,
                                  .assembler = assembler,
                                  .assembled = memory,
                                  .randomFill = random,
                                  .seed = random ? Seed(options_) : 0,
                                  .processor = none,
                                  .run = std::nullopt,
                                  .expectations = {},
                                  .error = result.error,
                                  .status = status.Code(),
                                  .graded = true,
                                  .cases = result.cases};
        if (!json.Finish(summary)) {
            status_.failed = true;
            err_ << "torvex-asm: " << json.HeldErrorText() << '\n';
        }
    }

    std::string JsonTally() const {
        return "{\"files\":" + std::to_string(tally_.files) +
               ",\"cases\":" + std::to_string(tally_.cases) +
               ",\"passed\":" + std::to_string(tally_.passed) +
               ",\"failed\":" + std::to_string(tally_.failed) +
               ",\"not_halted\":" + std::to_string(tally_.notHalted) +
               ",\"not_run\":" + std::to_string(tally_.notRun) +
               ",\"files_with_complaints\":" + std::to_string(tally_.withComplaints) +
               ",\"files_not_read\":" + std::to_string(tally_.notRead) + "}";
    }

    // False when the report file could not be written; reportError_ then says why.
    bool WriteReport() {
        const std::string text = report_->Finish();
        if (options_.reportFile.empty()) {
            out_ << text;
            return true;
        }
        out_.Flush();
        err_.Flush();
        const fileio::Status written = WriteOutputFile(options_.reportFile, text);
        if (written.ok())
            return true;
        reportError_ = options_.reportFile + ": " + written.Text();
        err_ << "torvex-asm: " << VisibleText(options_.reportFile) << ": " << written.Text()
             << '\n';
        status_.failed = true;
        return false;
    }

    const Options& options_;
    Output& out_;
    Output& err_;
    std::vector<std::string> inputs_;  // the sources, each folder's in its place
    std::vector<TestCase> cases_;
    std::vector<std::string> visibleNames_;  // of each case, as its lines print it
    Targets targets_;                        // each case's, looked up in turn
    std::optional<std::uint64_t> clockSeed_;
    std::unordered_map<std::uint64_t, PowerOn> poweredOn_;  // by seed
    std::vector<bool> lastOfPowerOn_;                       // of each case
    std::unique_ptr<ToolReport> report_;
    std::string reportError_;  // why the report file could not be written
    bool textLines_ = true;
    std::size_t programs_ = 0;
    Tally tally_;
    Verdict status_;
};

}  // namespace

int Grade(const Options& options, Output& out, Output& err) {
    return Grader(options, out, err).Run();
}

}  // namespace torvex::cli
