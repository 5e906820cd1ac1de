// The manual page torvex-asm(1), in roff, written from the option table as --help is.
#pragma once

#include <string>

namespace torvex::cli {

std::string ManPage();

}  // namespace torvex::cli
