// Feeds arbitrary bytes to the line splitter in chunks whose sizes the input's last bytes
// choose, so that a CR LF can fall across two chunks, and checks what must hold whatever the
// input: the lines do not depend on the chunks, no line holds a CR or LF, together they are
// the input with its line ends taken out, and there is one line per line end (a CR LF
// counting once) and one more for a last line without an end.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Check.h"
#include "SplitLines.h"

namespace {

using Lines = std::vector<std::string>;

using torvex::fuzz::Check;
using torvex::test::SplitLines;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    std::vector<std::size_t> chunks(provider.ConsumeIntegralInRange<std::size_t>(0, 8));
    for (std::size_t& chunk : chunks)
        chunk = provider.ConsumeIntegralInRange<std::size_t>(0, 4096);
    const std::string input = provider.ConsumeRemainingBytesAsString();

    const Lines whole = SplitLines({input});
    std::vector<std::string_view> pieces;
    std::string_view rest(input);
    for (std::size_t i = 0; !rest.empty(); ++i) {
        const std::size_t wanted = chunks.empty() ? 1 : chunks[i % chunks.size()];
        if (wanted == 0)
            pieces.emplace_back();  // an empty chunk changes nothing
        const std::size_t taken = std::min(std::max<std::size_t>(wanted, 1), rest.size());
        pieces.push_back(rest.substr(0, taken));
        rest.remove_prefix(taken);
    }
    Check(SplitLines(pieces) == whole);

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
