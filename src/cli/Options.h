// The command line of torvex-asm.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace torvex::cli {

struct Options {
    std::string input;  // the source file, as typed
    std::string image;  // -o: where to write the memory image; empty for none
    bool listing = false;
    bool keys = false;
    bool run = false;
    bool trace = false;
    int start = 0;  // --start, an address
    std::uint64_t maxInstructions = 100000;
    bool help = false;
};

struct ParsedOptions {
    std::optional<Options> options;  // empty: bad usage, and error says why
    std::string error;
};

// Parses the arguments after the program name.
ParsedOptions ParseOptions(std::span<const char* const> args);

// The text --help prints.
std::string UsageText();

}  // namespace torvex::cli
