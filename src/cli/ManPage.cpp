#include "cli/ManPage.h"

#include <string_view>

#include "grading/OptionTable.h"
#include "words/Application.h"

namespace torvex::cli {

using grading::ExitCodeInfo;
using grading::ExitCodes;
using grading::GradingExitCodes;
using grading::kCaseFileText;
using grading::kDescription;
using grading::kSynopsis;
using grading::OptionInfo;
using grading::OptionTable;

namespace {

// Text as roff shows it literally: a backslash escaped, "-" a real minus (as in option names)
// and a line never starting as a request.
std::string Roff(std::string_view text) {
    std::string out;
    for (const char ch : text) {
        if (ch == '\\')
            out += "\\e";
        else if (ch == '-')
            out += "\\-";
        else
            out += ch;
        // The zero-width \& keeps a "." or "'" at the start of the next line from being read as a
        // request. Text ending in a newline gets it too, so callers add a newline of their own
        // before the next request.
        if (ch == '\n')
            out += "\\&";
    }
    // The first line has no newline before it, so it is guarded here.
    if (!out.empty() && (out[0] == '.' || out[0] == '\''))
        out.insert(0, "\\&");
    return out;
}

// The font escapes stay outside Roff, which would print them as text. Names -a and --bc with
// argument N give "\fB\-a\fR, \fB\-\-bc\fR \fIN\fR"; the comma appears only when both names exist.
std::string OptionHead(const OptionInfo& option) {
    std::string head;
    if (!option.shortName.empty())
        head += "\\fB" + Roff(option.shortName) + "\\fR";
    if (!option.shortName.empty() && !option.longName.empty())
        head += ", ";
    if (!option.longName.empty())
        head += "\\fB" + Roff(option.longName) + "\\fR";
    if (!option.argument.empty())
        head += " \\fI" + Roff(option.argument) + "\\fR";
    return head;
}

// The entries finish the sentence that ends in "for:", hence the semicolons and the full stop on
// the last one.
constexpr std::string_view kWarnings[] = {
    "a name still pending after the last file: it is never defined, and the words waiting for "
    "it keep their bare code;",
    "a lowercase i after a memory-reference mnemonic, read as a name and not as the indirect "
    "marker I;",
    "text after a complete statement, which the assembler ignores (CLA IAC stores only CLA);",
    "a number holding an 8 or a 9 (18 stores 001; 9 is read as a name);",
    "a word stored at 377 after another had been stored there: the program is longer than "
    "memory;",
    "a label defined twice.",
};

// Describes the object JsonReports writes, so a member added or renamed there needs the same
// change here.
constexpr std::string_view kJson =
    "With --json the standard output is one JSON object with the members complaints and "
    "warnings (each with file, line, message and source), files (name, lines read, and error "
    "for one that could not be read), words (every address the files stored, with its word "
    "after the assembly and the file and line that stored it last), symbols (name, value), "
    "pending (the references still pending: name, empty for an empty operand, address, file, "
    "line), fill (mode, and seed for random), run (instructions, halted, stopped (\"breakpoint\", "
    "only for a run --break stopped), PC, MA, MB, AC; only "
    "with --run), expectations (what, address or null for a register, got, want, ok), "
    "complaint_count, warning_count, error (what stopped the work, with status 2) and status, "
    "the exit status. With --cases the object also holds cases (name, outcome, message, fill, run, "
    "expectations, for each case); with --each the standard output is one object whose "
    "programs member holds such an object for each file, beside summary (files, cases, "
    "passed, failed, not_halted, not_run, files_with_complaints, files_not_read) and status. "
    "Addresses and words are JSON numbers, decimal, as the member numbers says; beside each "
    "address, word, value, register, got and want a member named with _octal added holds it "
    "as three octal digits, as the options and messages write it. A text from the sources (a file "
    "name, a source line, a name) that is valid UTF-8 appears as it is; in any other, each "
    "byte that is not part of a valid UTF-8 sequence appears as U+FFFD, and a second member "
    "named with _hex added (source_hex, name_hex) holds the exact bytes, two lowercase "
    "hexadecimal digits a byte. Nothing else is printed, except a message on standard error "
    "for usage errors, which print no JSON at all, and for the work stopped with status 2. "
    "With -o naming the file standard output goes to, by any name, nothing is written and the "
    "status is 2. Warnings beyond 4 MiB are held in a temporary file in $TMPDIR; when it "
    "cannot be made or written, the rest are dropped, error says why and the status is 2.";

// The backslash is the shell's line continuation; Roff turns it into \e so that it is printed.
constexpr std::string_view kExample =
    "torvex-asm --each --cases lab3.cases --fill random --seed 7 -W \\\n"
    "    --report junit --report-file grades.xml submissions/*.asm";

// Values are octal: 6 times 7 is 42, written 52 (5 x 8 + 2).
constexpr std::string_view kCaseExample =
    "# lab3.cases: PROD <- A x B\n"
    "small   --set A=2 --set B=3 --expect PROD=6\n"
    "answer  --set A=6 --set B=7 --expect PROD=52\n"
    "zero    --set A=5 --set B=0 --expect PROD=0";

}  // namespace

std::string ManPage() {
    std::string page = ".TH TORVEX-ASM 1 \"\" \"" + std::string(kApplicationTitle) + " " +
                       std::string(kVersionText) + "\" \"User Commands\"\n";
    // The hyphens are already escaped here; passing this text through Roff would turn each "\-"
    // into "\e\-".
    page +=
        ".SH NAME\ntorvex\\-asm \\- assemble, run and check Torvex programs without the "
        "front panel\n";
    page += ".SH SYNOPSIS\n.B torvex\\-asm\n" + Roff(kSynopsis) + "\n";
    page += ".SH DESCRIPTION\n" + Roff(kDescription) + "\n";
    page += ".SH OPTIONS\n";
    // .TP takes the next line as the tag and what follows as the indented body, so the head must
    // stay on one line.
    for (const OptionInfo& option : OptionTable())
        page += ".TP\n" + OptionHead(option) + "\n" + Roff(option.help) + "\n";
    page +=
        ".SH WARNINGS\nWith \\-W each warning is printed as FILE:LINE: warning: MESSAGE "
        "and the source line, for:\n";
    for (const std::string_view warning : kWarnings)
        page += ".IP \\(bu 2\n" + Roff(warning) + "\n";
    // .PP ends the indentation of the bullets before it.
    page += ".PP\nWarnings never change what is stored.\n";
    page += ".SH JSON\n" + Roff(kJson) + "\n";
    // .nf keeps the line breaks of the example, which would otherwise be filled into a paragraph;
    // .fi restores filling for what follows.
    page += ".SH \"CASE FILES\"\n" + Roff(kCaseFileText) + "\n.PP\n.nf\n" + Roff(kCaseExample) +
            "\n.fi\n";
    // Appends to page directly, so each call must come right after the sentence that introduces
    // its table. The order of codes is printed as their precedence.
    const auto exitCodes = [&](std::span<const ExitCodeInfo> codes) {
        for (const ExitCodeInfo& exit : codes)
            page += ".TP\n.B " + std::to_string(exit.code) + "\n" + Roff(exit.meaning) + "\n";
    };
    page += ".SH \"EXIT STATUS\"\nThe first of these that applies:\n";
    exitCodes(ExitCodes());
    page += ".PP\nWith \\-\\-cases or \\-\\-each, the first of these that applies:\n";
    exitCodes(GradingExitCodes());
    // "The cases above" are those of CASE FILES, so that section must come first.
    page +=
        ".SH EXAMPLES\nGrade a folder of submissions against the cases above, each program "
        "from the same random memory, with warnings, and a JUnit report for the CI server:\n"
        ".PP\n.nf\n" +
        Roff(kExample) + "\n.fi\n";
    page += ".SH \"SEE ALSO\"\n.BR torvex (1)\n";
    return page;
}

}  // namespace torvex::cli
