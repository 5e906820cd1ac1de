// A source file's bytes as an editor holds them and back. The editor's lines are the lines the
// assembler reads from the file (cut at CR LF, a lone CR or a lone LF, a byte-order mark at the
// start dropped), each ended by LF; saving gives every line the end the file's first line had
// and the mark back if it had one, so a file saved unedited keeps its bytes.
#pragma once

#include <string>
#include <string_view>

namespace torvex::source {

struct SourceForm {
    std::string_view lineEnd = "\n";  // "\r\n", "\r" or "\n"; "\n" for a file of one line
    bool byteOrderMark = false;
    bool utf8 = true;  // every byte is part of valid UTF-8; else each byte is one character
};

SourceForm FormOf(std::string_view content);

// The lines of content, each ended by LF but a last one that had no end.
std::string EditorText(std::string_view content);

// The editor's text as the file's bytes: its lines (ended as the assembler reads them) with
// form's line end, and the mark first if form has one.
std::string FileText(std::string_view editorText, const SourceForm& form);

}  // namespace torvex::source
