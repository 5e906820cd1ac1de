#include "cli/ToolReports.h"

#include <utility>

#include "cli/Json.h"
#include "cli/Utf8Text.h"

namespace torvex::cli {

using grading::CaseOutcome;
using grading::CaseResult;
using grading::OutcomeWord;
using grading::ReportFormat;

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

// What a text of a CSV cell must not begin with: a spreadsheet runs a cell that begins with
// one of these as a formula (a submission named "=2+3 grace.asm").
bool FormulaStart(std::string_view field) {
    return !field.empty() && std::string_view("=+-@\t\r").find(field[0]) != std::string_view::npos;
}

// RFC 4180: a field holding a comma, a quote or a line break is quoted, its quotes doubled.
// A text that a spreadsheet would run as a formula is quoted with a ' before it, which makes
// it text. Bytes pass as they are.
void CsvField(std::string& out, std::string_view field) {
    const bool formula = FormulaStart(field);
    if (!formula && field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    if (formula)
        out += '\'';
    for (const char ch : field) {
        if (ch == '"')
            out += '"';
        out += ch;
    }
    out += '"';
}

class CsvReport final : public ToolReport {
public:
    CsvReport() : text_("file,case,outcome,message,instructions,complaints,points\r\n") {}

    // A file's cases, then its TOTAL row: the points it has and the most it could have.
    void Add(const ProgramResult& program) override {
        if (program.cases.empty())
            Row(program, nullptr);
        std::uint64_t points = 0, most = 0;
        for (const CaseResult& result : program.cases) {
            Row(program, &result);
            points += result.Earned();
            most += result.points;
        }
        if (program.cases.empty())
            return;
        CsvField(text_, program.name);
        text_ += ",,TOTAL,";
        text_ += std::to_string(points) + " of " + std::to_string(most) + " points,,";
        text_ += std::to_string(program.complaints) + ',' + std::to_string(points) + "\r\n";
    }

    // Moves the text out, header included, so this is called once, after the last Add.
    std::string Finish() override { return std::move(text_); }

private:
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
        if (result != nullptr && result->run)
            text_ += std::to_string(result->run->instructions);
        text_ += ',';
        text_ += std::to_string(program.complaints);
        text_ += ',';
        if (result != nullptr)
            text_ += std::to_string(result->Earned());
        text_ += "\r\n";
    }

    std::string text_;
};

// The length of the character at the start of text (valid UTF-8) when XML 1.0 does not allow
// it, or 0: the C0 controls but tab, LF and CR, and U+FFFE and U+FFFF.
std::size_t NotXmlLength(std::string_view text) {
    const auto first = static_cast<unsigned char>(text[0]);
    if (first < 0x20 && first != '\t' && first != '\n' && first != '\r')
        return 1;
    if (first == 0xEF && text.size() >= 3 && static_cast<unsigned char>(text[1]) == 0xBF &&
        (static_cast<unsigned char>(text[2]) & 0xFE) == 0xBE)
        return 3;
    return 0;
}

// Text for XML: valid UTF-8, the markup characters as references, and each character XML
// does not allow shown as \xHH a byte, as the text lines show a control character. In an
// attribute, tab, LF and CR are kept as references, which it does not fold into spaces.
std::string XmlText(std::string_view bytes, bool attribute = true) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    const std::string text = Utf8Text(bytes).text;
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char ch = text[at];
        switch (ch) {
            case '&':
                out += "&amp;";
                continue;
            case '<':
                out += "&lt;";
                continue;
            case '>':
                out += "&gt;";
                continue;
            default:
                break;
        }
        if (attribute) {
            const char* reference = ch == '"'    ? "&quot;"
                                    : ch == '\'' ? "&apos;"
                                    : ch == '\t' ? "&#9;"
                                    : ch == '\n' ? "&#10;"
                                    : ch == '\r' ? "&#13;"
                                                 : nullptr;
            if (reference != nullptr) {
                out += reference;
                continue;
            }
        }
        const std::size_t length = NotXmlLength(std::string_view(text).substr(at));
        if (length == 0) {
            out += ch;
            continue;
        }
        for (std::size_t i = 0; i < length; ++i) {
            const auto byte = static_cast<unsigned char>(text[at + i]);
            out += "\\x";
            out += kDigits[byte >> 4];
            out += kDigits[byte & 0xF];
        }
        at += length - 1;
    }
    return out;
}

// JUnit XML as CI servers and course tools read it: a failure for a wrong result or a run
// without HLT, an error for a case that could not run at all.
class JunitReport final : public ToolReport {
public:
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
            if (outcome == CaseOutcome::kPass && result == nullptr && program.complaints > 0) {
                // The assembly is the one test, and its complaints fail it.
                ++failures;
                cases += ">\n      <failure type=\"complaints\" message=\"" +
                         std::to_string(program.complaints) +
                         (program.complaints == 1 ? " complaint" : " complaints") + "\">" +
                         XmlText(program.complaintsText, false) + "</failure>\n    </testcase>\n";
                return;
            }
            if (outcome == CaseOutcome::kPass) {
                cases += "/>\n";
                return;
            }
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
        const std::size_t tests = program.cases.empty() ? 1 : program.cases.size();
        tests_ += tests;
        failures_ += static_cast<std::size_t>(failures);
        errors_ += static_cast<std::size_t>(errors);
        body_ += "  <testsuite name=\"" + suite + "\" tests=\"" + std::to_string(tests) +
                 "\" failures=\"" + std::to_string(failures) + "\" errors=\"" +
                 std::to_string(errors) + "\" skipped=\"0\">\n" +
                 "    <properties>\n      <property name=\"complaints\" value=\"" +
                 std::to_string(program.complaints) + "\"/>\n      <property name=\"warnings\" " +
                 "value=\"" + std::to_string(program.warnings) + "\"/>\n" + Points(program) +
                 "    </properties>\n" + cases + "  </testsuite>\n";
    }

    // The points the cases earned and the most they could, when there are cases.
    static std::string Points(const ProgramResult& program) {
        if (program.cases.empty())
            return {};
        std::uint64_t points = 0, most = 0;
        for (const CaseResult& result : program.cases) {
            points += result.Earned();
            most += result.points;
        }
        return "      <property name=\"points\" value=\"" + std::to_string(points) +
               "\"/>\n      <property name=\"max_points\" value=\"" + std::to_string(most) +
               "\"/>\n";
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

// Gradescope's results.json for the one submission it runs the grader on: the score, a test
// for each case (its score, the most it could have, passed or failed, and the FAIL or NO HALT
// text as its output), and the complaints, or why the source could not be read, as the
// output of the whole.
class GradescopeReport final : public ToolReport {
public:
    void Add(const ProgramResult& program) override { program_ = program; }

    std::string Finish() override {
        std::uint64_t score = 0;
        std::string tests;
        for (const CaseResult& result : program_.cases) {
            score += result.Earned();
            if (!tests.empty())
                tests += ',';
            const std::string_view name =
                result.name.empty() ? std::string_view(program_.name) : result.name;
            const bool passed = result.outcome == CaseOutcome::kPass;
            std::string output;
            if (!passed)
                output = grading::CaseLine(result.outcome, name, result.message);
            tests += "{" + JsonTextMember("name", name) +
                     ",\"score\":" + std::to_string(result.Earned()) +
                     ",\"max_score\":" + std::to_string(result.points) + ",\"status\":\"" +
                     (passed ? "passed" : "failed") + "\"," + JsonTextMember("output", output) +
                     "}";
        }
        std::string output = program_.error.empty() ? program_.complaintsText : program_.error;
        return "{\"score\":" + std::to_string(score) + "," + JsonTextMember("output", output) +
               ",\"tests\":[" + tests + "]}\n";
    }

private:
    ProgramResult program_;
};

}  // namespace

std::unique_ptr<ToolReport> MakeToolReport(ReportFormat format) {
    switch (format) {
        case ReportFormat::kCsv:
            return std::make_unique<CsvReport>();
        case ReportFormat::kJunit:
            return std::make_unique<JunitReport>();
        case ReportFormat::kGradescope:
            return std::make_unique<GradescopeReport>();
        case ReportFormat::kNone:
            break;
    }
    return nullptr;
}

}  // namespace torvex::cli
