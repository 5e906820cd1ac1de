/*
 * Turns command-line words, or the words of one case line, into Options or a single error message.
 * One Parser serves both: Parse walks the words, Find matches an option against the option table,
 * Apply stores the value in options_, and a last check tests combinations, which can only be
 * judged once the words are read. The first error stops the walk, and the result then holds no
 * options. Labels are only checked for form here, since looking them up takes the assembler's
 * symbol table. Numbers go through WholeNumber, and octal words through OctalWord on top of it.
 */
#include "grading/Options.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "fileio/NamedDescriptor.h"
#include "grading/OptionTable.h"
#include "processor/RegisterNames.h"

namespace torvex::grading {

namespace {

// False for empty text, so an empty value is never taken for a number.
bool AllDigits(std::string_view text, char highest) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [highest](char ch) { return ch >= '0' && ch <= highest; });
}

// A whole text of digits in the given base, or nothing; from_chars alone would take a sign.
std::optional<std::uint64_t> WholeNumber(std::string_view text, int base) {
    // Only bases 8 and 10 are provided for. In base 8, 18 is refused for its 8.
    if (!AllDigits(text, base == 8 ? '7' : '9'))
        return std::nullopt;
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, base);
    // Digits alone can still overflow: 18446744073709551616, one more than 64 bits hold, gives
    // nothing.
    if (ec != std::errc{} || ptr != end)
        return std::nullopt;
    return value;
}

// Good for one Parse, as next_ and options_ are used up by it. args_ holds views, so the text
// behind them must outlive the parser.
class Parser {
public:
    // inCase: the words of a case line, which may carry only the options a case may.
    Parser(std::vector<std::string_view> args, Options base, bool inCase)
        : args_(std::move(args)), options_(std::move(base)), inCase_(inCase) {}

    ParsedOptions Parse() {
        bool onlyFiles = false;
        while (next_ < args_.size()) {
            const std::string_view arg = args_[next_++];
            // A lone - has one character and so counts as a file name, as does an empty word.
            if (onlyFiles || arg.size() < 2 || arg[0] != '-') {
                if (inCase_)
                    return Fail("a case is a name, then options, not '" + std::string(arg) + "'");
                options_.inputs.emplace_back(arg);
            } else if (arg == "--" && !inCase_) {
                // From here even -x or a second -- is an input file. In a case line, -- falls
                // through to Option and is unknown.
                onlyFiles = true;
            } else if (!Option(arg)) {
                return {std::nullopt, error_};
            } else if (options_.help || options_.version) {
                // Returns before Check, so --help works without a source file; words after it are
                // not read.
                return {options_, {}};
            }
        }
        return inCase_ ? CheckCase() : Check();
    }

private:
    // The order of the tests decides which message is shown when several rules are broken.
    ParsedOptions Check() {
        if (options_.inputs.empty())
            return Fail("no source file given");
        const bool grading = !options_.cases.empty() || options_.each;
        if (grading &&
            (options_.listing || options_.keys || options_.trace || !options_.image.empty()))
            return Fail(
                "--cases and --each print one line a case; -l, --keys, --trace and -o "
                "cannot go with them");
        if (options_.report != ReportFormat::kNone && !grading)
            return Fail("--report needs --cases or --each");
        if (options_.report == ReportFormat::kGradescope && options_.each)
            return Fail(
                "--report gradescope writes the results.json of one submission, and Gradescope "
                "runs the grader once for each: it cannot go with --each");
        if (!options_.reportFile.empty() && options_.report == ReportFormat::kNone)
            return Fail("--report-file needs --report");
        if (options_.json && options_.report != ReportFormat::kNone && options_.reportFile.empty())
            return Fail("--json and --report cannot share standard output; give --report-file");
        // Must come before the tests of run below, or --cases with --start would be refused.
        if (!options_.cases.empty())
            options_.run = true;
        // The flags tell a typed --start 0 from the default, which has the same value.
        if (!options_.run && (options_.trace || startGiven_ || maxGiven_))
            return Fail("--trace, --start and --max-instructions need --run");
        if (!options_.run && !options_.registers.empty())
            return Fail("--reg needs --run");
        if (!options_.breaks.empty() && (!options_.run || grading))
            return Fail("--break needs --run, and cannot go with --cases or --each");
        if (options_.seed && options_.fill != Fill::kRandom)
            return Fail("--seed needs --fill random");
        if (options_.json && (options_.listing || options_.keys || options_.trace))
            return Fail("--json replaces -l, --keys and --trace; give one or the other");
        // Descriptor 1 is standard output, where the JSON goes.
        if (options_.json && fileio::NamedDescriptor(options_.image) == 1)
            return Fail("--json and -o " + options_.image + " cannot share standard output");
        if (options_.strict)
            options_.warnings = true;
        return {options_, {}};
    }

    // A case's own --seed needs random fill; one from the command line goes with a case's
    // --fill zero.
    ParsedOptions CheckCase() {
        // seedGiven_ is false in a new parser, so it stands for a seed in this line and not one
        // inherited from base. With --seed 7 there and --fill zero here, the 7 is dropped.
        if (options_.fill != Fill::kRandom) {
            if (seedGiven_)
                return Fail("--seed needs --fill random");
            options_.seed.reset();
        }
        return {options_, {}};
    }

    // The option an argument names, and the value glued to it ("-oFILE", "--start=20").
    const OptionInfo* Find(std::string_view arg, std::optional<std::string_view>& glued) const {
        for (const OptionInfo& option : OptionTable()) {
            const bool takesValue = !option.argument.empty();
            // The empty test matters: every text starts with an empty name.
            if (!option.longName.empty() && arg.starts_with(option.longName)) {
                const std::string_view rest = arg.substr(option.longName.size());
                // For --report-file against --report the rest is -file, so the search goes on;
                // --run=1 matches nothing, as --run takes no value.
                if (rest.empty() || (takesValue && rest[0] == '=')) {
                    // With --start= glued is set but empty, so the next word is not taken as the
                    // value.
                    if (!rest.empty())
                        glued = rest.substr(1);
                    return &option;
                }
            }
            if (!option.shortName.empty() && arg.starts_with(option.shortName)) {
                const std::string_view rest = arg.substr(option.shortName.size());
                // The rest is the value as it stands: -o=F names the file =F. Flags cannot be
                // joined, so -lW is unknown.
                if (rest.empty() || takesValue) {
                    if (!rest.empty())
                        glued = rest;
                    return &option;
                }
            }
        }
        return nullptr;
    }

    bool Option(std::string_view arg) {
        std::optional<std::string_view> glued;
        const OptionInfo* option = Find(arg, glued);
        if (option == nullptr)
            return Error("unknown option '" + std::string(arg) + "'");
        if (inCase_ && !CaseMayCarry(option->id))
            return Error("a case cannot carry " + std::string(arg));
        std::string value;
        if (glued) {
            value = *glued;
        } else if (!option->argument.empty()) {
            if (next_ >= args_.size())
                return Error(std::string(arg) + " needs a value");
            // Taken whatever it looks like, since -o - must work; --start --run thus fails on the
            // value --run.
            value = args_[next_++];
        }
        return Apply(*option, value);
    }

    bool Apply(const OptionInfo& option, const std::string& value) {
        if (option.flag != nullptr) {
            // A flag is only turned on here, so giving it twice changes nothing.
            options_.*option.flag = true;
            return true;
        }
        switch (option.id) {
            case OptionId::kImage:
                if (value.empty())
                    return Error("-o needs a file name");
                options_.image = value;
                return true;
            case OptionId::kStart: {
                const auto address = OctalWord(value);
                if (!address)
                    return Error("--start needs an octal address from 0 to 377, not '" + value +
                                 "'");
                options_.start = *address;
                startGiven_ = true;
                return true;
            }
            case OptionId::kMaxInstructions: {
                const auto count = WholeNumber(value, 10);
                if (!count)
                    return Error("--max-instructions needs a decimal count, not '" + value + "'");
                options_.maxInstructions = *count;
                maxGiven_ = true;
                return true;
            }
            case OptionId::kFill:
                if (value != "zero" && value != "random")
                    return Error("--fill needs zero or random, not '" + value + "'");
                options_.fill = value == "zero" ? Fill::kZero : Fill::kRandom;
                return true;
            case OptionId::kSeed: {
                const auto seed = WholeNumber(value, 10);
                if (!seed)
                    return Error("--seed needs a decimal number, not '" + value + "'");
                options_.seed = *seed;
                seedGiven_ = true;
                return true;
            }
            case OptionId::kPoints: {
                const auto points = WholeNumber(value, 10);
                if (!points)
                    return Error("--points needs a decimal count, not '" + value + "'");
                options_.points = *points;
                return true;
            }
            case OptionId::kCases:
                if (value.empty())
                    return Error("--cases needs a file name");
                options_.cases = value;
                return true;
            case OptionId::kReport:
                if (value == "csv")
                    options_.report = ReportFormat::kCsv;
                else if (value == "junit")
                    options_.report = ReportFormat::kJunit;
                else if (value == "gradescope")
                    options_.report = ReportFormat::kGradescope;
                else
                    return Error("--report needs csv, junit or gradescope, not '" + value + "'");
                return true;
            case OptionId::kReportFile:
                if (value.empty())
                    return Error("--report-file needs a file name");
                options_.reportFile = value;
                return true;
            case OptionId::kBreak:
                // 400 is digits only but too large, so it is refused; LOOP and 8 pass as labels,
                // for FindTargets to look up later.
                if (value.empty() || (AllDigits(value, '7') && !OctalWord(value)))
                    return Error("--break needs an octal address from 0 to 377 or a label, not '" +
                                 value + "'");
                options_.breaks.push_back(value);
                return true;
            case OptionId::kSet:
                return Pair(option, value, options_.sets);
            case OptionId::kRegister:
                return Pair(option, value, options_.registers);
            case OptionId::kExpect:
                return Pair(option, value, options_.expectations);
            default:  // the on/off options, set above
                break;
        }
        // Reached by a table entry that has neither a flag nor a case above.
        return Error("unknown option");
    }

    // WHERE=VALUE. A label may itself hold "=", so the value is what follows the last one.
    bool Pair(const OptionInfo& option, const std::string& text, std::vector<Assignment>& into) {
        const std::string prefix(option.longName);
        // A=B=5 gives the place A=B and the value 5.
        const auto equals = text.rfind('=');
        if (equals == std::string::npos)
            return Error(prefix + " needs " + std::string(option.argument) + ", not '" + text +
                         "'");
        const std::string where = text.substr(0, equals);
        const std::string valueText = text.substr(equals + 1);
        if (option.id == OptionId::kRegister) {
            // Not PC: the run sets it to the start address.
            const NamedRegister* named = FindRegister(where);
            // named is null for an unknown name, so it is tested first.
            if (named == nullptr || named->member == &Processor::PC)
                return Error("--reg needs AC, MA or MB, not '" + where + "'");
        } else if (where.empty() || (AllDigits(where, '7') && !OctalWord(where))) {
            return Error(
                prefix + " needs an octal address from 0 to 377" +
                (option.id == OptionId::kSet ? " or a label" : ", a label, AC, PC, MA or MB") +
                ", not '" + where + "'");
        }
        const auto value = OctalWord(valueText);
        if (!value)
            return Error(prefix + " needs an octal value from 0 to 377, not '" + valueText + "'");
        // Added only once both halves are valid; a repeated place keeps each entry, in the order
        // given.
        into.push_back({where, *value});
        return true;
    }

    // Returns false so that a caller can return the call itself; Parse then picks up error_.
    bool Error(std::string message) {
        error_ = std::move(message);
        return false;
    }

    // For Parse and the final checks, which return a result directly rather than through error_.
    ParsedOptions Fail(std::string message) { return {std::nullopt, std::move(message)}; }

    std::vector<std::string_view> args_;
    std::size_t next_ = 0;
    // Starts from base, so options not given keep its values.
    Options options_;
    bool inCase_;
    bool startGiven_ = false;
    bool maxGiven_ = false;
    bool seedGiven_ = false;
    std::string error_;
};

}  // namespace

// 377 gives 255; 400 would be 256 and is refused. Leading zeros are accepted: 0020 is 16.
std::optional<int> OctalWord(std::string_view text) {
    const auto value = WholeNumber(text, 8);
    if (!value || *value > 0377)
        return std::nullopt;
    return static_cast<int>(*value);
}

// args must not include the program's own name, which would be taken for a source file.
ParsedOptions ParseOptions(std::span<const char* const> args) {
    return Parser({args.begin(), args.end()}, {}, false).Parse();
}

// words start after the case's name, since Parse refuses a word that is not an option. base is
// copied, so one case's options do not reach the next.
ParsedOptions ParseCaseOptions(std::span<const std::string_view> words, const Options& base) {
    return Parser({words.begin(), words.end()}, base, true).Parse();
}

}  // namespace torvex::grading
