// --cases and --each: a program (or, with --each, every source file as a program of its
// own) assembled once, then run once for each case from the memory assembly left, with one
// line a case, a summary, and the reports for tools.
#pragma once

#include "cli/Output.h"
#include "grading/Options.h"

namespace torvex::cli {

// Does the whole work and returns the exit status.
int Grade(const grading::Options& options, Output& out, Output& err);

}  // namespace torvex::cli
