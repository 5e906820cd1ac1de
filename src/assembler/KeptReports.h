// How much of a long report LoadErrors keeps. A source of many megabytes can make millions of
// complaints; the window shows them in one box, and a box given all of them freezes and takes
// gigabytes. LoadErrors therefore keeps the first reports whole and counts the rest, and the
// box closes with a line that says how many were left out and how to see them all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace torvex {

// A report is kept while fewer than this many are kept and LoadErrors is shorter than
// kKeptReportBytes; every later one is counted only.
constexpr std::uint64_t kKeptReports = 1000;
constexpr std::size_t kKeptReportBytes = 256 * 1024;

// The line that closes a report with omitted left out, for a source read from file:
// "... and 9599000 more complaints; torvex-asm prog.asm lists them all".
std::string OmittedReportsLine(std::uint64_t omitted, std::string_view file);

}  // namespace torvex
