// --json: one JSON object on standard output instead of the text outputs. Complaints are
// written as they arise and warnings held in a spool, so that a huge source costs no more
// memory than the text reports do.
//
// Source lines, file names and names hold arbitrary bytes, and JSON strings hold Unicode: a
// text that is valid UTF-8 appears as it is; in any other, each byte that does not belong to a
// valid UTF-8 sequence appears as U+FFFD, and a second member, the name with "_hex" added,
// holds the exact bytes as lowercase hexadecimal, two digits a byte.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assembler/Assembler.h"
#include "assembler/SymbolTables.h"
#include "cli/Output.h"
#include "cli/Reports.h"
#include "cli/Session.h"
#include "cli/Spool.h"
#include "grading/CaseRun.h"
#include "grading/Grading.h"
#include "grading/Run.h"
#include "processor/Processor.h"

namespace torvex::cli {

// "key":"text" for any bytes, with "key_hex" beside it where they are not UTF-8, as every text
// of the object is written.
std::string JsonTextMember(std::string_view key, std::string_view bytes);

// What the object holds besides the reports, gathered at the end.
struct JsonSummary {
    const Session& session;
    const Assembler& assembler;
    const Memory& assembled;  // the memory as assembly left it
    bool randomFill;
    std::uint64_t seed;
    const Processor& processor;  // after the run, when there was one
    std::optional<grading::RunResult> run;
    std::span<const grading::ExpectationResult> expectations;
    std::string_view error;  // what stopped the work, for status 2
    int status;
    bool graded = false;  // --cases or --each: the object holds the cases
    std::span<const grading::CaseResult> cases = {};  // then: each case's result
};

class JsonReports final : public ReportSink {
public:
    JsonReports(Output& out, std::span<const std::string> files);

    void Complaint(const Place& place, std::string_view message) override;
    void Warning(const Place& place, std::string_view message) override;

    // Closes the object. False when held warnings were lost: the object then says so in its
    // "error" (unless the work failed first) and gives status 2; HeldErrorText() says why.
    bool Finish(const JsonSummary& summary);
    std::string HeldErrorText() const;

private:
    // Complaints' messages are few (the fixed texts and the page reports) and are kept once
    // written; warnings name what they are about, so theirs are written each time.
    std::string_view Element(const Place& place, std::string_view message, bool complaint);

    Output& out_;
    std::span<const std::string> files_;
    Spool warningsHeld_;
    std::string element_;                     // reused for each report
    std::vector<std::string> fileMembers_;    // "file":... of each input
    NameMap<std::string> complaintMessages_;  // "message":... of each complaint text
};

}  // namespace torvex::cli
