// The options and exit codes of torvex-asm as data: the parser, --help and the manual page
// are all made from this one table, so that they cannot drift apart.
#pragma once

#include <span>
#include <string_view>

namespace torvex::grading {

struct Options;

enum class OptionId {
    kImage,
    kListing,
    kKeys,
    kRun,
    kStart,
    kMaxInstructions,
    kBreak,
    kTrace,
    kFill,
    kSeed,
    kPoints,
    kSet,
    kRegister,
    kExpect,
    kJson,
    kWarnings,
    kStrict,
    kCases,
    kEach,
    kReport,
    kReportFile,
    kVersion,
    kHelp,
};

struct OptionInfo {
    OptionId id;
    std::string_view shortName;     // "-o", or empty
    std::string_view longName;      // "--listing", or empty
    std::string_view argument;      // the value's name, or empty for an option without one
    std::string_view help;          // what it does, one paragraph
    bool Options::*flag = nullptr;  // an on/off option: the member it turns on
};

std::span<const OptionInfo> OptionTable();

// Whether a line of a case file may carry the option: what sets up and checks one run.
bool CaseMayCarry(OptionId id);

// The exit codes, in the order in which they take precedence.
enum ExitStatus : int {
    kSuccess = 0,
    kReported = 1,
    kFailure = 2,
    kLimitReached = 3,
    kExpectationFailed = 4,
};

struct ExitCodeInfo {
    int code;
    std::string_view meaning;
};

std::span<const ExitCodeInfo> ExitCodes();
// The same with --cases or --each, where every case of every program counts.
std::span<const ExitCodeInfo> GradingExitCodes();

constexpr std::string_view kProgramName = "torvex-asm";
constexpr std::string_view kSynopsis = "[OPTION]... FILE.ASM...";
// What a case file holds, one paragraph.
constexpr std::string_view kCaseFileText =
    "A case file holds one case a line: a name, then the options of that case, separated by "
    "spaces or tabs: --set, --reg, --expect, --start, --max-instructions, --fill, --seed and "
    "--points, "
    "written as on the command line. A word beginning with # starts a comment that runs to "
    "the end of the line; blank lines are skipped. Each case runs the program from the memory "
    "assembly left, with the command line's options first and the case's after them (its "
    "--set, --reg and --expect added to those of the command line, the others replacing "
    "them). Each prints one line: PASS NAME, FAIL NAME: expect PROD (015) = 050, want 052, or "
    "NO HALT NAME: 100000 instructions; the complaints of the assembly are counted on a line "
    "of their own. With --each every line begins with the name of its file, and a summary of "
    "files and cases closes the output. A line that cannot be "
    "read as a case is reported as FILE:LINE: MESSAGE before anything runs.";
// What the program does, one paragraph.
constexpr std::string_view kDescription =
    "Assemble Torvex source files, in order, into one assembler, as successive File > Open "
    "commands do in a newly started emulator: labels, pending references and the location "
    "counter carry over from one file to the next; a FILE.ASM of - is standard input. Every "
    "word the files do not write is 0 "
    "(or as at power-on, with --fill random). Each complaint goes to standard error as "
    "FILE:LINE: MESSAGE, then the source line after four spaces; a source line of more than "
    "1000 bytes is shown cut, with a mark saying how much was left out.";

}  // namespace torvex::grading
