// Feeds arbitrary bytes to the line splitter in chunks whose sizes the input's last bytes
// choose, so that a CR LF can fall across two chunks, and checks what must hold whatever the
// input: the lines do not depend on the chunks, no line holds a CR or LF, together they are
// the input with its line ends taken out, and there is one line per line end (a CR LF
// counting once) and one more for a last line without an end. A handler that takes some of the
// blocks lines come in keeps each such line's bytes, and the lines after are the same.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Check.h"
#include "fileio/LineSplitter.h"
#include "words/TextBlock.h"

namespace {

using torvex::fileio::LineSplitter;
using Lines = std::vector<std::string>;

using torvex::fuzz::Check;

template <typename Feed>
Lines Split(Feed feed) {
    Lines lines;
    LineSplitter splitter([&](std::string_view line) { lines.emplace_back(line); });
    feed(splitter);
    splitter.Finish();
    return lines;
}

// As Split, taking every other block a line comes in; each one taken must still hold its line.
template <typename Feed>
Lines SplitTakingBlocks(Feed feed) {
    Lines lines;
    std::vector<std::pair<torvex::TextBlock, std::size_t>> taken;  // and the line it held
    std::size_t blocks = 0;
    LineSplitter splitter([&](std::string_view line, torvex::TextBlock* block) {
        lines.emplace_back(line);
        if (block == nullptr)
            return;
        Check(block->View().data() == line.data() && block->View().size() == line.size());
        if (blocks++ % 2 == 0)
            taken.emplace_back(std::move(*block), lines.size() - 1);
    });
    feed(splitter);
    splitter.Finish();
    for (const auto& [block, line] : taken)
        Check(block.View() == lines[line]);
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    std::vector<std::size_t> chunks(provider.ConsumeIntegralInRange<std::size_t>(0, 8));
    for (std::size_t& chunk : chunks)
        chunk = provider.ConsumeIntegralInRange<std::size_t>(0, 4096);
    const std::string input = provider.ConsumeRemainingBytesAsString();

    const Lines whole = Split([&](LineSplitter& splitter) { splitter.Feed(input); });
    const auto inChunks = [&](LineSplitter& splitter) {
        std::string_view rest(input);
        for (std::size_t i = 0; !rest.empty(); ++i) {
            const std::size_t wanted = chunks.empty() ? 1 : chunks[i % chunks.size()];
            if (wanted == 0)
                splitter.Feed({});  // an empty chunk changes nothing
            const std::size_t taken = std::min(std::max<std::size_t>(wanted, 1), rest.size());
            splitter.Feed(rest.substr(0, taken));
            rest.remove_prefix(taken);
        }
    };
    const Lines chunked = Split(inChunks);
    Check(chunked == whole);
    Check(SplitTakingBlocks(inChunks) == whole);

    std::string joined;
    for (const std::string& line : whole) {
        Check(line.find_first_of("\r\n") == std::string::npos);
        joined += line;
    }
    std::string withoutEnds = input;
    std::erase_if(withoutEnds, [](char c) { return c == '\r' || c == '\n'; });
    Check(joined == withoutEnds);

    std::size_t ends = 0;
    for (std::size_t i = 0; i < input.size(); ++i) {
        const bool lf = input[i] == '\n';
        if (input[i] == '\r' || (lf && (i == 0 || input[i - 1] != '\r')))
            ++ends;
    }
    const bool unended = !input.empty() && input.back() != '\r' && input.back() != '\n';
    Check(whole.size() == ends + (unended ? 1 : 0));
    return 0;
}
