/*
 * Holds the command line's options and the exit codes as constant tables, and hands them out as
 * spans. The option parser walks the option table to match an argument, sees from an entry whether
 * a value follows, and then either turns on the entry's flag or acts on its id. A separate switch
 * decides which of these options a line of a case file may hold, so a new option takes an entry
 * here, a case in the parser unless it has a flag, and a decision in that switch.
 */
#include "grading/OptionTable.h"

#include <array>

#include "grading/Options.h"

namespace torvex::grading {

namespace {

// An entry with a flag must leave its argument empty: the parser sets the member and returns
// without looking at a value. An entry without a flag needs its own case in Parser::Apply, or
// using it ends in an error. The first match wins, but a long name matches only whole or, if it
// takes a value, before an =, so --report does not swallow --report-file. A short name that takes
// a value matches whatever follows it: -oprog.img is -o with prog.img, so no other short name may
// begin with -o.
constexpr std::array kOptions = {
    OptionInfo{OptionId::kImage, "-o", "", "IMAGE",
               "write the memory as a memory image file at the end (after the run, with "
               "--run). - writes it to standard output, and the name of an open descriptor "
               "(/dev/stdout, /dev/fd/N) writes it through that descriptor. An image that "
               "would replace one of the source files is refused."},
    OptionInfo{OptionId::kListing, "-l", "--listing", "",
               "list addresses, words and source lines, then the symbol table and the "
               "references still pending",
               &Options::listing},
    OptionInfo{OptionId::kKeys, "", "--keys", "",
               "print the switch settings for keying the program in on the front panel",
               &Options::keys},
    OptionInfo{OptionId::kRun, "", "--run", "",
               "run the program as the panel does in CONT, from PC at the start address and "
               "MA, MB, AC at 0 (with --fill random, as power-on left them)",
               &Options::run},
    OptionInfo{OptionId::kStart, "", "--start", "ADDR",
               "start the run at ADDR (octal, 0 to 377, default 0)"},
    OptionInfo{OptionId::kMaxInstructions, "", "--max-instructions", "N",
               "stop the run after N instructions (default 100000)"},
    OptionInfo{OptionId::kBreak, "", "--break", "ADDR",
               "stop the run as the panel does at a breakpoint: when it is about to fetch from "
               "ADDR, an octal address or a label, though never at its first fetch. The outcome "
               "line then ends in stopped=breakpoint, PC holds ADDR, and the run counts as "
               "ended, not as one that reached the limit; may be repeated"},
    OptionInfo{OptionId::kTrace, "", "--trace", "", "print every major state of the run",
               &Options::trace},
    OptionInfo{OptionId::kFill, "", "--fill", "MODE",
               "what the words the files do not write hold: zero (the default) or random, "
               "exactly as the panel's power-on leaves the machine: AC, PC, MA and MB from the "
               "fixed seed, the memory from --seed (without it from the clock, and the seed "
               "taken is told on standard error)"},
    OptionInfo{OptionId::kSeed, "", "--seed", "N",
               "with --fill random: the memory's seed, a decimal number, so that a power-on "
               "can be repeated"},
    OptionInfo{OptionId::kPoints, "", "--points", "N",
               "what a case is worth when it passes, a decimal count (default 1); the "
               "reports for tools give each file's points and the most it could have"},
    OptionInfo{OptionId::kSet, "", "--set", "WHERE=VALUE",
               "after assembly and before the run, store the octal word VALUE (0 to 377) at "
               "WHERE, an octal address or a label of the symbol table; may be repeated"},
    OptionInfo{OptionId::kRegister, "", "--reg", "NAME=VALUE",
               "with --run: set the register NAME (AC, MA or MB) to the octal VALUE before the "
               "run; PC is the start address; may be repeated"},
    OptionInfo{OptionId::kExpect, "", "--expect", "WHAT=VALUE",
               "after the run (or after assembly without --run) check that WHAT holds the "
               "octal VALUE: an octal address, a label, or AC, PC, MA or MB (register names "
               "come before labels). Each failure is one line on standard error, "
               "'expect: PROD (013) = 024, want 030'; may be repeated"},
    OptionInfo{OptionId::kJson, "", "--json", "",
               "instead of the text outputs, print one JSON object: the files, every "
               "complaint and warning, the words stored, the symbol table, the pending "
               "references, the run, the expectations and the exit status",
               &Options::json},
    OptionInfo{OptionId::kWarnings, "-W", "--warnings", "",
               "also print warnings, as FILE:LINE: warning: MESSAGE and the source line, for "
               "what assembles but is almost certainly a mistake: a name never defined, a "
               "lowercase i after a memory-reference mnemonic, text after a complete "
               "statement, a number with an 8 or a 9, a word stored beyond the end of memory, "
               "a label defined twice. Warnings never change what is stored.",
               &Options::warnings},
    OptionInfo{OptionId::kStrict, "", "--strict", "",
               "count every warning as a complaint (and print it)", &Options::strict},
    OptionInfo{OptionId::kCases, "", "--cases", "FILE",
               "run the program once for each case of the case file FILE, each from the memory "
               "assembly left (see CASE FILES); implies --run"},
    OptionInfo{OptionId::kEach, "", "--each", "",
               "make every FILE.ASM a program of its own, assembled by a fresh assembler into "
               "a fresh memory and run (with --run or --cases) on its own; a file that cannot "
               "be read is reported and the next one taken. Every line printed names its file, "
               "and a summary closes the output",
               &Options::each},
    OptionInfo{OptionId::kReport, "", "--report", "FORMAT",
               "with --cases or --each: also write the results for tools, csv (a header, then "
               "file,case,outcome,message,instructions,complaints,points: one row for each case, "
               "and a TOTAL row for each file), junit (JUnit XML: a testsuite for each file, a "
               "testcase for each case, a failure for a wrong result or no HLT, an error for a "
               "file that cannot be read) or gradescope (Gradescope's results.json for one "
               "submission, without --each), on standard output in place of the text lines. In "
               "the CSV, a cell that begins with =, +, -, @, a tab or a carriage return begins "
               "with ' inside its quotes, so that a spreadsheet takes it as text"},
    OptionInfo{OptionId::kReportFile, "", "--report-file", "F",
               "write the --report to the file F instead of standard output"},
    OptionInfo{OptionId::kVersion, "", "--version", "", "print the name and version and exit",
               &Options::version},
    OptionInfo{OptionId::kHelp, "-h", "--help", "", "print this help and exit", &Options::help},
};

// Listed by precedence, not by number: 2, 4, 3, 1, 0. A run that fails an expectation in a program
// with complaints thus comes under 4 rather than 1. Success has to stay last, as its text, none of
// these, refers to the rows above it.
constexpr std::array kExitCodes = {
    ExitCodeInfo{kFailure,
                 "bad usage, a source that cannot be read, an image that would replace a "
                 "source or cannot be written, or output that cannot be written"},
    ExitCodeInfo{kExpectationFailed, "an expectation failed"},
    ExitCodeInfo{kLimitReached,
                 "the run reached the instruction limit without HLT or a breakpoint"},
    ExitCodeInfo{kReported, "the assembler made a complaint (with --strict: or a warning)"},
    ExitCodeInfo{kSuccess, "none of these"},
};

// The order here is 2, 4, 1, 0. There is no row for the instruction limit: a case that does not
// halt counts as a failed one, under 4. The text for 1 says every case passed, which holds only
// while the row for 4 comes before it.
constexpr std::array kGradingExitCodes = {
    ExitCodeInfo{kFailure,
                 "bad usage, a case file that cannot be read or holds a line that is not a "
                 "case, a source that cannot be read (without --each), or output or a report "
                 "that cannot be written"},
    ExitCodeInfo{kExpectationFailed,
                 "a case failed or did not halt, or (with --each) a submission could not be "
                 "read"},
    ExitCodeInfo{kReported, "every case passed, but a program has complaints"},
    ExitCodeInfo{kSuccess, "every case passed"},
};

}  // namespace

// The parser asks this before it takes the option's value, and refuses the whole case line on
// false. An option refused here, such as --run, can still reach a case through the base options
// its parser starts from.
bool CaseMayCarry(OptionId id) {
    switch (id) {
        // These three append to lists, so a case adds to what the base options hold.
        case OptionId::kSet:
        case OptionId::kRegister:
        case OptionId::kExpect:
        // The rest overwrite one value: with --points 2 on the command line and --points 5 in the
        // case, the case is worth 5.
        case OptionId::kStart:
        case OptionId::kMaxInstructions:
        case OptionId::kFill:
        case OptionId::kSeed:
        case OptionId::kPoints:
            return true;
        // Any option not named above is refused, so a new one stays out of case files until it is
        // added here.
        default:
            return false;
    }
}

// The span views a constant array that lives as long as the program, so it may be kept; its order
// is that of the entries above.
std::span<const OptionInfo> OptionTable() {
    return kOptions;
}

std::span<const ExitCodeInfo> ExitCodes() {
    return kExitCodes;
}

std::span<const ExitCodeInfo> GradingExitCodes() {
    return kGradingExitCodes;
}

}  // namespace torvex::grading
