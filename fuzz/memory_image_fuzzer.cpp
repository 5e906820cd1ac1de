// Checks the memory-image recognition against the line splitter on arbitrary bytes: an input
// is an image exactly when it splits into 256 lines of three octal digits, the first 0 to 3.
// An image's lines are then 256 words that the image writer turns back into the same lines,
// and that a new assembler, opening the image as a source, stores at 0 to 255 without a
// complaint.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Check.h"
#include "assembler/Assembler.h"
#include "fileio/LineSplitter.h"
#include "memfile/MemoryImage.h"

namespace {

using torvex::fuzz::Check;

bool IsOctal(char c, char highest) {
    return c >= '0' && c <= highest;
}

bool IsWordLine(const std::string& line) {
    return line.size() == 3 && IsOctal(line[0], '3') && IsOctal(line[1], '7') &&
           IsOctal(line[2], '7');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines;
    torvex::fileio::LineSplitter splitter;
    std::string_view line;
    splitter.Feed(input);
    while (splitter.Next(line))
        lines.emplace_back(line);
    if (splitter.Last(line))
        lines.emplace_back(line);

    bool wordLines = lines.size() == torvex::kMemorySize;
    for (const std::string& line : lines)
        wordLines = wordLines && IsWordLine(line);
    Check(torvex::memfile::IsMemoryImage(input) == wordLines);
    if (!wordLines)
        return 0;

    torvex::Memory words{};
    for (std::size_t address = 0; address < lines.size(); ++address) {
        const std::string& line = lines[address];
        words.Store(static_cast<int>(address),
                    (line[0] - '0') * 64 + (line[1] - '0') * 8 + (line[2] - '0'));
    }
    const std::string written = torvex::memfile::MemoryImageText(words);
    Check(written.size() == torvex::memfile::kImageSize);
    Check(torvex::memfile::IsMemoryImage(written));
    for (std::size_t address = 0; address < lines.size(); ++address)
        Check(written.substr(address * torvex::memfile::kImageLineSize,
                             torvex::memfile::kImageLineSize) == lines[address] + "\r\n");

    torvex::Memory loaded{};
    torvex::Assembler assembler(loaded);
    for (const std::string& line : lines)
        assembler.AssembleLine(line);
    Check(loaded == words);
    Check(assembler.LoadErrors().empty());
    return 0;
}
