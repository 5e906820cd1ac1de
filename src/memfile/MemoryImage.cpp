/*
 * Writes memory as fixed-width octal text and recognizes such text again. The writer ends lines
 * with CR LF alone, while the check takes a line end of either kind.
 */
#include "memfile/MemoryImage.h"

#include "words/OctalText.h"

namespace torvex::memfile {

std::string MemoryImageText(const Memory& memory) {
    std::string text(kImageSize, '\0');
    char* line = text.data();
    for (const Word word : memory) {
        OctalText(word, line);
        line[3] = '\r';
        line[4] = '\n';
        line += kImageLineSize;
    }
    return text;
}

namespace {

bool IsImageLine(std::string_view line) {
    return line.size() == 3 && line[0] >= '0' && line[0] <= '3' && line[1] >= '0' &&
           line[1] <= '7' && line[2] >= '0' && line[2] <= '7';
}

}  // namespace

bool IsMemoryImage(std::string_view content) {
    int lines = 0;
    while (!content.empty()) {
        const auto end = content.find_first_of("\r\n");
        // Counting while scanning refuses a long text at its 257th line. An empty line fails too,
        // its length being 0.
        if (!IsImageLine(content.substr(0, end)) || ++lines > kMemorySize)
            return false;
        if (end == std::string_view::npos)
            break;
        // CR LF goes as one end; otherwise the LF left over would read as an empty line.
        const bool crlf =
            content[end] == '\r' && end + 1 < content.size() && content[end + 1] == '\n';
        content.remove_prefix(end + (crlf ? 2 : 1));
    }
    return lines == kMemorySize;
}

}  // namespace torvex::memfile
