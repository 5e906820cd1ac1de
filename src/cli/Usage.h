// What --help and --version print, made from the option table.
#pragma once

#include <string>

namespace torvex::cli {

// The text --help prints.
std::string UsageText();

// The line --version prints: "torvex-asm (Torvex)" and the version the build was given.
std::string VersionText();

}  // namespace torvex::cli
