/*
 * Words the closing line, with the singular for exactly 1; 0 and 2 both give "more complaints".
 */
#include "assembler/KeptReports.h"

namespace torvex {

std::string OmittedReportsLine(std::uint64_t omitted, std::string_view file) {
    return "... and " + std::to_string(omitted) +
           (omitted == 1 ? " more complaint" : " more complaints") + "; torvex-asm " +
           std::string(file) + " lists them all";
}

}  // namespace torvex
