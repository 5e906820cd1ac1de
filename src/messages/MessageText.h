// A message as text, the way torvex-asm prints its reports: "prog.asm:3: warning: MESSAGE",
// then the source line after four spaces; a summary or a notice is its one line.
#pragma once

#include <string>

#include "messages/MessageList.h"

namespace torvex {

std::string MessageText(const Message& message);

}  // namespace torvex
