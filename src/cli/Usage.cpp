/*
 * Builds the help and version texts as strings and prints nothing itself. The help is laid out
 * from the option and exit code tables, so an entry added there shows up without a change here.
 * Each caller of Wrap first writes what stands left of the column it passes, since Wrap indents
 * only the lines after the first.
 */
#include "cli/Usage.h"

#include <span>
#include <string_view>

#include "grading/OptionTable.h"
#include "words/Application.h"

namespace torvex::cli {

using grading::ExitCodeInfo;
using grading::ExitCodes;
using grading::GradingExitCodes;
using grading::kCaseFileText;
using grading::kDescription;
using grading::kProgramName;
using grading::kSynopsis;
using grading::OptionInfo;
using grading::OptionTable;

namespace {

// Words of text from column on, wrapped at width, each line after the first indented to column.
std::string Wrap(std::string_view text, std::size_t column, std::size_t width) {
    std::string out;
    std::size_t used = column;
    bool first = true;
    while (!text.empty()) {
        const auto space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        text.remove_prefix(space == std::string_view::npos ? text.size() : space + 1);
        // With used at 70 and width 80, a word of 9 bytes still fits (70 + 1 + 9) and one of 10
        // starts a new line. The first word stays where it is, and a word too long for a line runs
        // past width unbroken.
        if (!first && used + 1 + word.size() > width) {
            out += '\n';
            out.append(column, ' ');
            used = column;
        } else if (!first) {
            out += ' ';
            ++used;
        }
        out += word;
        used += word.size();
        first = false;
    }
    return out;
}

}  // namespace

std::string UsageText() {
    constexpr std::size_t kColumn = 26, kWidth = 80;
    std::string text = "Usage: " + std::string(kProgramName) + " " + std::string(kSynopsis) + "\n" +
                       Wrap(kDescription, 0, kWidth) + "\n\n";
    for (const OptionInfo& option : OptionTable()) {
        // Six spaces match the indent, a two-character short name and ", ", so long names line up.
        std::string names =
            option.shortName.empty() ? "      " : "  " + std::string(option.shortName);
        if (!option.shortName.empty() && !option.longName.empty())
            names += ", ";
        names += option.longName;
        if (!option.argument.empty())
            names += " " + std::string(option.argument);
        // Names of up to 24 bytes keep at least two spaces before the help. Longer ones put it on
        // the next line, which also keeps the unsigned subtraction below from wrapping around.
        if (names.size() + 2 > kColumn)
            names += "\n" + std::string(kColumn, ' ');
        else
            names += std::string(kColumn - names.size(), ' ');
        text += names + Wrap(option.help, kColumn, kWidth) + "\n";
    }
    text += "\nCase files:\n  " + Wrap(kCaseFileText, 2, kWidth) + "\n";
    const auto exitCodes = [&](std::span<const ExitCodeInfo> codes) {
        // Column 5 is two spaces, a one-digit code and two more spaces.
        for (const ExitCodeInfo& exit : codes)
            text += "  " + std::to_string(exit.code) + "  " + Wrap(exit.meaning, 5, kWidth) + "\n";
    };
    text += "\nExit status, the first that applies:\n";
    exitCodes(ExitCodes());
    text += "With --cases or --each, the first that applies:\n";
    exitCodes(GradingExitCodes());
    return text;
}

std::string VersionText() {
    return std::string(kProgramName) + " (" + std::string(kApplicationTitle) + ") " +
           std::string(kVersionText) + "\n";
}

}  // namespace torvex::cli
