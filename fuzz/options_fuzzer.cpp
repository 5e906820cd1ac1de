// Feeds arbitrary command lines to torvex-asm's option parser: the input is cut into
// arguments at NUL bytes. Whatever the arguments, the parser answers with options that keep
// their promises or with a reason; read as the words of a case line, they give a case that
// sets only what a case may carry, or a reason.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Check.h"
#include "fileio/NamedDescriptor.h"
#include "grading/Options.h"

namespace {

using torvex::fuzz::Check;

// 0377 is octal for 255, the largest value that eight bits hold.
bool IsWord(int value) {
    return value >= 0 && value <= 0377;
}

// Used on the answers of both parsers. Values and places are checked alike in the three lists, but
// registers is held to three names as well.
void CheckAssignments(const torvex::grading::Options& o) {
    for (const auto* list : {&o.sets, &o.registers, &o.expectations}) {
        for (const torvex::grading::Assignment& a : *list) {
            Check(IsWord(a.value));
            Check(!a.where.empty());
            // A place that yields no number passes, since sets and expectations are not held to a
            // list of names here; one that does must lie in 0 to 0377.
            const auto address = torvex::grading::OctalWord(a.where);
            Check(!address || IsWord(*address));
        }
    }
    for (const torvex::grading::Assignment& a : o.registers)
        Check(a.where == "AC" || a.where == "MA" || a.where == "MB");
}

void CheckCase(const std::vector<std::string>& args) {
    using torvex::grading::Options;
    const std::vector<std::string_view> words(args.begin(), args.end());
    Options base;
    // Registers are accepted only together with run, so the options that a case builds on have it
    // set.
    base.run = true;
    const torvex::grading::ParsedOptions parsed = torvex::grading::ParseCaseOptions(words, base);
    if (!parsed.options) {
        Check(!parsed.error.empty());
        return;
    }
    const Options& o = *parsed.options;
    // Nothing but run was set in base, so a field found changed here was changed by the words of
    // the case.
    Check(o.inputs.empty() && o.image.empty() && o.cases.empty() && o.reportFile.empty());
    Check(!o.listing && !o.keys && !o.trace && !o.json && !o.warnings && !o.strict && !o.each);
    Check(!o.help && !o.version && o.report == torvex::grading::ReportFormat::kNone);
    Check(IsWord(o.start));
    Check(!o.seed || o.fill == torvex::grading::Fill::kRandom);
    CheckAssignments(o);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (!input.empty()) {
        // "a", NUL, NUL, "b" gives three arguments, the middle one empty, while a NUL at the very
        // end adds none.
        const std::size_t end = input.find('\0');
        args.emplace_back(input.substr(0, end));
        // With no NUL left, end + 1 would wrap round to 0, nothing would be removed and the loop
        // would never end.
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    }
    // The pointers are taken only once args is complete: a growing vector moves its strings, which
    // can leave earlier pointers dangling.
    std::vector<const char*> argv;
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());

    CheckCase(args);
    const torvex::grading::ParsedOptions parsed = torvex::grading::ParseOptions(argv);
    if (!parsed.options) {
        Check(!parsed.error.empty());
        return 0;
    }
    const torvex::grading::Options& o = *parsed.options;
    Check(parsed.error.empty());
    // Asking for help or the version waives the rules below, such as the need for an input.
    if (o.help || o.version)
        return 0;
    Check(!o.inputs.empty());
    Check(IsWord(o.start));
    Check(o.run || (!o.trace && o.registers.empty()));
    Check(!o.seed || o.fill == torvex::grading::Fill::kRandom);
    Check(!o.json || (!o.listing && !o.keys && !o.trace));
    // Descriptor 1 is standard output, so the image may not be sent there together with json.
    Check(!o.json || torvex::fileio::NamedDescriptor(o.image) != 1);
    Check(!o.strict || o.warnings);
    const bool grading = !o.cases.empty() || o.each;
    Check(!grading || (!o.listing && !o.keys && !o.trace && o.image.empty()));
    // Grading by cases needs run; grading by each alone does not.
    Check(o.cases.empty() || o.run);
    const bool reported = o.report != torvex::grading::ReportFormat::kNone;
    Check(!reported || grading);
    Check(o.reportFile.empty() || reported);
    Check(!o.json || !reported || !o.reportFile.empty());
    CheckAssignments(o);
    return 0;
}
