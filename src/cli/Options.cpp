#include "cli/Options.h"

#include <charconv>
#include <string_view>

namespace torvex::cli {

namespace {

// A whole text of digits in the given base, or nothing.
template <typename T>
std::optional<T> WholeNumber(std::string_view text, int base) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, base);
    if (text.empty() || ec != std::errc{} || ptr != end)
        return std::nullopt;
    return value;
}

class Parser {
public:
    explicit Parser(std::span<const char* const> args) : args_(args) {}

    ParsedOptions Parse() {
        bool onlyFiles = false;
        while (next_ < args_.size()) {
            const std::string_view arg = args_[next_++];
            if (onlyFiles || arg.size() < 2 || arg[0] != '-') {
                if (!AddInput(arg))
                    return Fail("more than one source file: '" + std::string(arg) + "'");
            } else if (arg == "--") {
                onlyFiles = true;
            } else if (arg == "-h" || arg == "--help") {
                options_.help = true;
                return {options_, {}};
            } else if (!Option(arg)) {
                return {std::nullopt, error_};
            }
        }
        if (options_.input.empty())
            return Fail("no source file given");
        if (!options_.run && (options_.trace || startGiven_ || maxGiven_))
            return Fail("--trace, --start and --max-instructions need --run");
        return {options_, {}};
    }

private:
    bool Option(std::string_view arg) {
        if (arg == "-l" || arg == "--listing") {
            options_.listing = true;
        } else if (arg == "--keys") {
            options_.keys = true;
        } else if (arg == "--run") {
            options_.run = true;
        } else if (arg == "--trace") {
            options_.trace = true;
        } else if (arg.starts_with("-o")) {
            const auto value = Value(arg, "-o", false);
            if (!value)
                return false;
            if (value->empty())
                return Error("-o needs a file name");
            options_.image = *value;
        } else if (arg.starts_with("--start")) {
            const auto value = Value(arg, "--start", true);
            if (!value)
                return false;
            const auto address = WholeNumber<int>(*value, 8);
            if (!address || *address > 0377)
                return Error("--start needs an octal address from 0 to 377, not '" + *value + "'");
            options_.start = *address;
            startGiven_ = true;
        } else if (arg.starts_with("--max-instructions")) {
            const auto value = Value(arg, "--max-instructions", true);
            if (!value)
                return false;
            const auto count = WholeNumber<std::uint64_t>(*value, 10);
            if (!count)
                return Error("--max-instructions needs a decimal count, not '" + *value + "'");
            options_.maxInstructions = *count;
            maxGiven_ = true;
        } else {
            return Error("unknown option '" + std::string(arg) + "'");
        }
        return true;
    }

    // The value of an option: glued to it ("-oFILE", "--start=20") or the next argument.
    std::optional<std::string> Value(std::string_view arg, std::string_view name, bool longForm) {
        std::string_view rest = arg.substr(name.size());
        if (!rest.empty()) {
            if (!longForm)
                return std::string(rest);
            if (rest[0] == '=')
                return std::string(rest.substr(1));
            Error("unknown option '" + std::string(arg) + "'");
            return std::nullopt;
        }
        if (next_ >= args_.size()) {
            Error(std::string(name) + " needs a value");
            return std::nullopt;
        }
        return std::string(args_[next_++]);
    }

    bool AddInput(std::string_view arg) {
        if (!options_.input.empty())
            return false;
        options_.input = arg;
        return true;
    }

    // Always false, so a caller can store the message and give up in one return statement.
    bool Error(std::string message) {
        error_ = std::move(message);
        return false;
    }

    ParsedOptions Fail(std::string message) { return {std::nullopt, std::move(message)}; }

    std::span<const char* const> args_;
    std::size_t next_ = 0;
    Options options_;
    bool startGiven_ = false;
    bool maxGiven_ = false;
    std::string error_;
};

}  // namespace

ParsedOptions ParseOptions(std::span<const char* const> args) {
    return Parser(args).Parse();
}

std::string UsageText() {
    return "Usage: torvex-asm [OPTION]... FILE.ASM\n"
           "Assemble a Torvex source file as File > Open does in a newly started emulator,\n"
           "with every word the file does not write at 0, and report each complaint as\n"
           "FILE:LINE: MESSAGE on standard error.\n"
           "\n"
           "  -o IMAGE                write the memory as a memory image file (after the\n"
           "                          run, with --run)\n"
           "  -l, --listing           list addresses, words and source lines, then the\n"
           "                          symbol table and the references still pending\n"
           "      --keys              print the switch settings for keying the program in\n"
           "                          on the front panel\n"
           "      --run               run the program as the panel does in CONT\n"
           "      --start ADDR        start the run at ADDR (octal, default 0)\n"
           "      --max-instructions N\n"
           "                          stop the run after N instructions (default 100000)\n"
           "      --trace             print every major state of the run\n"
           "  -h, --help              print this help and exit\n"
           "\n"
           "Exit status: 2 bad usage, unreadable source or unwritable image; 3 the run\n"
           "reached the instruction limit without HLT; 1 the assembler made a report;\n"
           "0 otherwise.\n";
}

}  // namespace torvex::cli
