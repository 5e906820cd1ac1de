// The listing: every source line with the words it stored, then the symbol table and the
// references still pending.
#pragma once

#include <string>

#include "assembler/Assembler.h"
#include "cli/SourceAssembly.h"

namespace torvex::cli {

// Each stored word as "AAA WWW" (the word as it stands in memory now), the source line after
// the first word of its line; a line that stored nothing is indented to the same column.
std::string Listing(const SourceAssembly& source, const Memory& memory, const Assembler& assembler);

}  // namespace torvex::cli
