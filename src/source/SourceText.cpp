/*
 * Converts a file's bytes to an editor's text and back. FormOf reads the line end, mark and
 * encoding from the raw bytes; EditorText and FileText both rebuild the lines through Joined, and
 * FileText applies the form again.
 */
#include "source/SourceText.h"

#include "fileio/LineSplitter.h"
#include "words/Utf8.h"

namespace torvex::source {

namespace {

bool EndsWithLineEnd(std::string_view text) {
    return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

std::string Joined(std::string_view text, std::string_view lineEnd) {
    std::string joined;
    joined.reserve(text.size());
    bool firstLine = true;
    fileio::SplitSourceText(text, [&](std::string_view line) {
        if (!firstLine)
            joined += lineEnd;
        firstLine = false;
        joined += line;
    });
    // The loop puts ends only between lines, so without this "A\nB\n" would lose its last one.
    if (EndsWithLineEnd(text))
        joined += lineEnd;
    return joined;
}

bool IsUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t length = Utf8SequenceLength(bytes);
        // A length of 0 means no valid sequence starts here; going on would remove nothing and
        // loop forever.
        if (length == 0)
            return false;
        bytes.remove_prefix(length);
    }
    return true;
}

}  // namespace

SourceForm FormOf(std::string_view content) {
    SourceForm form;
    form.byteOrderMark = content.starts_with(fileio::kByteOrderMark);
    form.utf8 = IsUtf8(content);
    // Only the first line end decides: "A\rB\n" gives "\r", because no LF directly follows the CR.
    const std::size_t end = content.find_first_of("\r\n");
    if (end != std::string_view::npos) {
        if (content[end] == '\n')
            form.lineEnd = "\n";
        else if (end + 1 < content.size() && content[end + 1] == '\n')
            form.lineEnd = "\r\n";
        else
            form.lineEnd = "\r";
    }
    return form;
}

std::string EditorText(std::string_view content) {
    return Joined(content, "\n");
}

std::string FileText(std::string_view editorText, const SourceForm& form) {
    std::string text = form.byteOrderMark ? std::string(fileio::kByteOrderMark) : std::string();
    return text + Joined(editorText, form.lineEnd);
}

}  // namespace torvex::source
