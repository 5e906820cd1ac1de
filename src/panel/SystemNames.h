// File names between the system and the window. The system's names are bytes, the window's
// are text, and a name need not be valid UTF-8 ("bad\xff.asm"): Qt's own decoding turns such
// bytes into U+FFFD, and encoding that again names another file. Here every byte that is not
// part of valid UTF-8 becomes one lone surrogate, U+DC80 to U+DCFF, and back, so a name from
// the command line reaches the open and the save as the bytes it was.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace torvex::panel {

QString NameFromSystem(std::string_view bytes);
std::string SystemName(const QString& name);

// The name shows U+FFFD: a file listing put it where it could not read bytes as text, so the
// name stands for bytes that are lost and would name another file.
bool HoldsLostBytes(const QString& name);

}  // namespace torvex::panel
