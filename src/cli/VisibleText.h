// Text bound for a terminal. A source line or a file name may hold control characters, and a
// terminal acts on them instead of showing them: an escape sequence can erase the report above
// it, a newline in a file name can forge a "FILE:LINE:" line. Every control character but the
// tab (C0, DEL, and C1 written in UTF-8) is shown as \xHH, one for each of its bytes.
#pragma once

#include <string>
#include <string_view>

namespace torvex::cli {

// bytes as they are when nothing needs showing (by far the most common), else buffer, filled.
std::string_view VisibleText(std::string_view bytes, std::string& buffer);
std::string VisibleText(std::string_view bytes);

// Copies bytes to `to` and says whether nothing in them needs showing, in one pass: a report's
// line is checked as it is written. When something does, to holds the bytes all the same, to
// be written over.
bool CopyIfPlain(std::string_view bytes, char* to);

}  // namespace torvex::cli
