// The program's name as every window and message box shows it, and its version.
#pragma once

#include <string_view>

#include "words/Version.h"

namespace torvex {

constexpr std::string_view kApplicationTitle = "Torvex";

}  // namespace torvex
