/*
 * Turns graded program results into one string for other tools, as CSV or as JUnit XML.
 * MakeToolReport picks the writer; the caller passes it one program after another through Add and
 * calls Finish after the last. The CSV writer appends finished rows to a single string, while the
 * XML writer collects suites in a body and keeps running totals, because the root element that
 * carries the totals stands before the suites. In both formats a program without cases still gives
 * one entry, so its assembly result is not lost.
 */
#include "cli/ToolReports.h"

#include <utility>

#include "cli/Utf8Text.h"

namespace torvex::cli {

namespace {

// A program with no cases is still one row: how its assembly went.
constexpr std::string_view kAssembled = "ASSEMBLED";

// A null result stands for a program without cases: an empty error gives ASSEMBLED, a filled one
// the same word as a case that ended in kError.
std::string_view RowOutcome(const ProgramResult& program, const CaseResult* result) {
    if (result != nullptr)
        return OutcomeWord(result->outcome);
    return program.error.empty() ? kAssembled : OutcomeWord(CaseOutcome::kError);
}

// RFC 4180: a field holding a comma, a quote or a line break is quoted, its quotes doubled.
// Bytes pass as they are.
void CsvField(std::string& out, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    // The field a"b,c comes out as "a""b,c".
    for (const char ch : field) {
        if (ch == '"')
            out += '"';
        out += ch;
    }
    out += '"';
}

// The header row is there from construction, so a report to which nothing was added is still a
// table with named columns.
class CsvReport final : public ToolReport {
public:
    CsvReport() : text_("file,case,outcome,message,instructions,complaints\r\n") {}

    void Add(const ProgramResult& program) override {
        if (program.cases.empty())
            Row(program, nullptr);
        for (const CaseResult& result : program.cases)
            Row(program, &result);
    }

    // Moves the text out, header included, so this is called once, after the last Add.
    std::string Finish() override { return std::move(text_); }

private:
    // Six fields in the header's order, with empty ones keeping their commas. The complaints
    // belong to the program and repeat on each of its rows: a program with three cases and 2
    // complaints adds 6 to a plain sum of that column.
    void Row(const ProgramResult& program, const CaseResult* result) {
        CsvField(text_, program.name);
        text_ += ',';
        CsvField(text_, result != nullptr ? result->name : "");
        text_ += ',';
        text_ += RowOutcome(program, result);
        text_ += ',';
        CsvField(text_, result != nullptr ? std::string_view(result->message)
                                          : std::string_view(program.error));
        text_ += ',';
        // Left empty when there was no run, which keeps "did not run" apart from a run of 0
        // instructions.
        if (result != nullptr && result->run)
            text_ += std::to_string(result->run->instructions);
        text_ += ',';
        text_ += std::to_string(program.complaints);
        text_ += "\r\n";
    }

    std::string text_;
};

// Text for an XML attribute: valid UTF-8, the markup characters as references, and the
// control characters XML does not allow as U+FFFD. Tab, LF and CR are kept as references,
// which an attribute does not fold into spaces.
std::string XmlText(std::string_view bytes) {
    // Made valid first, so that the loop can go byte by byte: in UTF-8 the bytes of a longer
    // sequence are all 0x80 or above and match none of the cases below.
    const std::string text = Utf8Text(bytes).text;
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        switch (ch) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            case '\t':
                out += "&#9;";
                break;
            case '\n':
                out += "&#10;";
                break;
            case '\r':
                out += "&#13;";
                break;
            default:
                // Without the cast, a signed char of 0xC3 would be negative, count as below 0x20
                // and break up its sequence.
                if (static_cast<unsigned char>(ch) < 0x20)
                    out += "\xEF\xBF\xBD";
                else
                    out += ch;
        }
    }
    return out;
}

// JUnit XML as CI servers and course tools read it: a failure for a wrong result or a run
// without HLT, an error for a case that could not run at all.
class JunitReport final : public ToolReport {
public:
    // The cases are written to a string of their own first, since the suite's opening tag, which
    // precedes them, holds the failure and error counts.
    void Add(const ProgramResult& program) override {
        int failures = 0, errors = 0;
        std::string cases;
        const std::string suite = XmlText(program.name);
        const auto testcase = [&](std::string_view name, const CaseResult* result) {
            cases += "    <testcase name=\"" + XmlText(name) + "\" classname=\"" + suite + "\"";
            const std::string_view message = result != nullptr ? result->message : program.error;
            const CaseOutcome outcome = result != nullptr       ? result->outcome
                                        : program.error.empty() ? CaseOutcome::kPass
                                                                : CaseOutcome::kError;
            if (outcome == CaseOutcome::kPass) {
                cases += "/>\n";
                return;
            }
            // Only kError counts as an error; a run without a halt and a wrong result both count
            // as failures.
            const bool error = outcome == CaseOutcome::kError;
            (error ? errors : failures) += 1;
            cases += ">\n      <";
            cases += error ? "error" : "failure";
            cases += " type=\"";
            cases += outcome == CaseOutcome::kNoHalt ? "no halt"
                     : error                         ? "not run"
                                                     : "wrong result";
            cases += "\" message=\"" + XmlText(message) + "\"/>\n    </testcase>\n";
        };
        if (program.cases.empty())
            testcase("assembly", nullptr);
        for (const CaseResult& result : program.cases)
            testcase(result.name.empty() ? std::string_view(program.name) : result.name, &result);
        // The lone "assembly" testcase counts as 1, so that the tests attribute agrees with the
        // testcases written.
        const std::size_t tests = program.cases.empty() ? 1 : program.cases.size();
        tests_ += tests;
        failures_ += static_cast<std::size_t>(failures);
        errors_ += static_cast<std::size_t>(errors);
        body_ += "  <testsuite name=\"" + suite + "\" tests=\"" + std::to_string(tests) +
                 "\" failures=\"" + std::to_string(failures) + "\" errors=\"" +
                 std::to_string(errors) + "\" skipped=\"0\">\n" +
                 "    <properties>\n      <property name=\"complaints\" value=\"" +
                 std::to_string(program.complaints) + "\"/>\n      <property name=\"warnings\" " +
                 "value=\"" + std::to_string(program.warnings) + "\"/>\n    </properties>\n" +
                 cases + "  </testsuite>\n";
    }

    std::string Finish() override {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"torvex-asm\" "
               "tests=\"" +
               std::to_string(tests_) + "\" failures=\"" + std::to_string(failures_) +
               "\" errors=\"" + std::to_string(errors_) + "\">\n" + body_ + "</testsuites>\n";
    }

private:
    std::string body_;
    std::size_t tests_ = 0, failures_ = 0, errors_ = 0;
};

}  // namespace

// Null for kNone: the caller has to test the pointer before using it.
std::unique_ptr<ToolReport> MakeToolReport(ReportFormat format) {
    switch (format) {
        case ReportFormat::kCsv:
            return std::make_unique<CsvReport>();
        case ReportFormat::kJunit:
            return std::make_unique<JunitReport>();
        case ReportFormat::kNone:
            break;
    }
    return nullptr;
}

}  // namespace torvex::cli
