// Text bound for a terminal. A source line or a file name may hold control characters, and a
// terminal acts on them instead of showing them: an escape sequence can erase the report above
// it, a newline in a file name can forge a "FILE:LINE:" line. Every control character but the
// tab is shown as \xHH, one for each of its bytes: C0 and DEL, the C1 controls written in
// UTF-8 (U+0080 to U+009F), and the bytes 0x80 to 0x9F that are no part of a UTF-8 sequence,
// which a terminal reading 8-bit characters takes as C1 controls (0x9B is CSI). This is the
// one place the rule is written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace torvex::cli {

// bytes as they are when nothing needs showing (by far the most common), else buffer, filled.
std::string_view VisibleText(std::string_view bytes, std::string& buffer);
std::string VisibleText(std::string_view bytes);

// For a text shown in pieces: how much of bytes can be shown before the next piece is known,
// all of it but a UTF-8 sequence cut short at its end. Each piece shown up to there, the rest
// put before the next piece, shows as the whole text would.
std::size_t WholeCharacters(std::string_view bytes);

}  // namespace torvex::cli
