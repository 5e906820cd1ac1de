// The options of torvex-asm, and of a case: a case file's line carries the command line's
// options that set up and check one run, read by the same parser.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torvex::grading {

enum class Fill { kZero, kRandom };

enum class ReportFormat { kNone, kCsv, kJunit, kGradescope };

// --set and --reg: where (an address, a label or a register name, as typed) takes value.
struct Assignment {
    std::string where;
    int value = 0;
};

struct Options {
    std::vector<std::string> inputs;  // the source files, as typed, in order
    std::string image;                // -o: where to write the memory image; empty for none
    bool listing = false;
    bool keys = false;
    bool run = false;
    bool trace = false;
    int start = 0;  // --start, an address
    std::uint64_t maxInstructions = 100000;
    Fill fill = Fill::kZero;
    std::optional<std::uint64_t> seed;
    std::uint64_t points = 1;              // --points: what the case is worth when it passes
    std::vector<Assignment> sets;          // WHERE: an octal address or a label
    std::vector<Assignment> registers;     // WHERE: AC, MA or MB
    std::vector<Assignment> expectations;  // WHERE: an octal address, a label or a register
    std::vector<std::string> breaks;       // --break: octal addresses or labels, as typed
    bool json = false;
    bool warnings = false;  // -W, or implied by --strict
    bool strict = false;
    std::string cases;  // --cases: the case file; empty for none
    bool each = false;
    ReportFormat report = ReportFormat::kNone;
    std::string reportFile;  // empty: standard output
    bool help = false;
    bool version = false;
};

struct ParsedOptions {
    std::optional<Options> options;  // empty: bad usage, and error says why
    std::string error;
};

// Parses the arguments after the program name.
ParsedOptions ParseOptions(std::span<const char* const> args);

// The options of one line of a case file (its words after the name), on top of base, the
// command line's: only the options a case may carry.
ParsedOptions ParseCaseOptions(std::span<const std::string_view> words, const Options& base);

// An address or word as the options take it: 1 or more octal digits, 0 to 377; no sign.
std::optional<int> OctalWord(std::string_view text);

}  // namespace torvex::grading
